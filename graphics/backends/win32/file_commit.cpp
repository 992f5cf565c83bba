#include "backends/win32/file_commit.h"

namespace {

struct CommitLock {
    CommitLock() { InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
};

CRITICAL_SECTION& commit_lock() {
    static CommitLock lock;  // made on first use, by whichever thread comes first
    return lock.section;
}

}  // namespace

FileCommit::FileCommit() { EnterCriticalSection(&commit_lock()); }

FileCommit::~FileCommit() { LeaveCriticalSection(&commit_lock()); }

void exit_process_after_file_commits(UINT code) {
    EnterCriticalSection(&commit_lock());  // kept: the process ends holding it
    ExitProcess(code);
}
