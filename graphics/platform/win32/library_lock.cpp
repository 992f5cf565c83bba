// The library lock on this platform: a critical section, which costs a few
// tens of nanoseconds when no other thread holds it (docs/performance.md).
#include <windows.h>

#include "platform/platform.h"

namespace {

class LibraryLock {
public:
    LibraryLock() { InitializeCriticalSection(&section_); }
    // Never deleted: the exit handler still closes windows through public
    // calls while the process's static objects go.

    void enter() {
        EnterCriticalSection(&section_);
        ++depth_;
    }
    void leave() {
        --depth_;
        LeaveCriticalSection(&section_);
    }

    // depth_ is written only by the owner, while it holds the section, so
    // the owner reads its own depth; another thread reads 0 only when it
    // does not own it (the owner check comes first).
    int leave_all() {
        if (!owned_by_caller()) return 0;
        const int depth = depth_;
        for (int n = 0; n < depth; ++n) leave();
        return depth;
    }
    void reenter(int depth) {
        for (int n = 0; n < depth; ++n) enter();
    }

private:
    bool owned_by_caller() {
        // Entering a section the caller already owns never waits; one it does
        // not own is tried without waiting, and given back at once.
        if (!TryEnterCriticalSection(&section_)) return false;
        const bool owned = depth_ > 0;
        LeaveCriticalSection(&section_);
        return owned;
    }

    CRITICAL_SECTION section_;
    int depth_ = 0;
};

// Made by the first call of any thread (a static local is made exactly once),
// so it exists before the program's first public call, whenever that is.
LibraryLock& library_lock() {
    static LibraryLock lock;
    return lock;
}

}  // namespace

void platform_lock_library() { library_lock().enter(); }

void platform_unlock_library() { library_lock().leave(); }

int platform_leave_library() { return library_lock().leave_all(); }

void platform_reenter_library(int depth) { library_lock().reenter(depth); }
