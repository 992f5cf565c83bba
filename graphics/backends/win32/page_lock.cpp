/*
 * A recursive lock that tracks its owner, built from a critical section and a condition variable.
 * owner_, depth_ and waiters_ are only touched inside guard_. A waiter sleeps on freed_ until the
 * last release clears owner_.
 */
#include "backends/win32/page_lock.h"

PageLock::PageLock() {
    InitializeCriticalSection(&guard_);
    InitializeConditionVariable(&freed_);
}

PageLock::~PageLock() { DeleteCriticalSection(&guard_); }

bool PageLock::acquire(DWORD timeout_ms) {
    const DWORD me = GetCurrentThreadId();
    const DWORD start = GetTickCount();
    EnterCriticalSection(&guard_);
    if (owner_ == me) {
        ++depth_;
        LeaveCriticalSection(&guard_);
        return true;
    }
    while (owner_ != 0) {
        DWORD wait = INFINITE;
        if (timeout_ms != INFINITE) {
            // Unsigned subtraction keeps the elapsed time right across a GetTickCount wraparound;
            // each wake-up that finds the lock taken again waits only for what is left.
            const DWORD waited = GetTickCount() - start;
            if (waited >= timeout_ms) {
                LeaveCriticalSection(&guard_);
                return false;
            }
            wait = timeout_ms - waited;
        }
        ++waiters_;
        SleepConditionVariableCS(&freed_, &guard_, wait);
        --waiters_;
    }
    owner_ = me;
    depth_ = 1;
    LeaveCriticalSection(&guard_);
    return true;
}

void PageLock::release() {
    EnterCriticalSection(&guard_);
    if (owner_ == GetCurrentThreadId() && --depth_ == 0) {
        owner_ = 0;
        // Wakes one sleeper only when someone waits; it rechecks owner_ in its loop.
        if (waiters_ > 0) WakeConditionVariable(&freed_);
    }
    LeaveCriticalSection(&guard_);
}

bool PageLock::held_by_caller() {
    EnterCriticalSection(&guard_);
    const bool mine = owner_ == GetCurrentThreadId();
    LeaveCriticalSection(&guard_);
    return mine;
}
