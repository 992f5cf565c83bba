// The library lock on this platform: a critical section, cheap when no other
// thread holds it (figures in docs/performance.md), with a hand-over that
// keeps it fair.
#include <windows.h>

#include <atomic>

#include "backends/win32/win32_backend.h"

namespace {

// A critical section, made fair enough that a thread calling the library in
// a tight loop cannot keep another out: a thread that lets the lock go while
// another waits for it hands it over (handoff_), and a thread that then finds
// it free without having waited steps back until the waiter has it. A call
// that finds the lock free and owes nobody costs one try-enter and a load.
class LibraryLock {
public:
    LibraryLock() { InitializeCriticalSection(&section_); }
    // Never deleted: the exit handler still closes windows through public
    // calls while the process's static objects go.

    void enter() {
        for (;;) {
            if (TryEnterCriticalSection(&section_)) {
                // Re-entered by its owner, or free and owed to nobody.
                if (depth_ > 0 || !handoff_.load(std::memory_order_relaxed)) break;
                LeaveCriticalSection(&section_);
                SwitchToThread();
                continue;
            }
            waiting_.fetch_add(1);
            EnterCriticalSection(&section_);
            waiting_.fetch_sub(1);
            handoff_.store(false);
            break;
        }
        ++depth_;
    }

    void leave() {
        if (--depth_ == 0 && waiting_.load(std::memory_order_relaxed) > 0) handoff_.store(true);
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
    std::atomic<int> waiting_{0};       // threads in EnterCriticalSection
    std::atomic<bool> handoff_{false};  // the last owner left while some waited
};

// Made by the first call of any thread (a static local is made exactly once),
// so it exists before the program's first public call, whenever that is.
LibraryLock& library_lock() {
    static LibraryLock lock;
    return lock;
}

}  // namespace

void win32_lock_library() { library_lock().enter(); }

void win32_unlock_library() { library_lock().leave(); }

int win32_leave_library() { return library_lock().leave_all(); }

void win32_reenter_library(int depth) { library_lock().reenter(depth); }
