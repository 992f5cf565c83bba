// The lock that guards a window's four pages.
//
// It behaves like a kernel mutex: it is owned by the thread that took it, its
// owner may take it again and must release it as often, a release by any other
// thread has no effect, and a wait may be bounded. It lives in user mode, so an
// uncontended take and release cost two critical-section round trips instead
// of two kernel calls.
#ifndef GRAPHICS_BACKENDS_WIN32_PAGE_LOCK_H
#define GRAPHICS_BACKENDS_WIN32_PAGE_LOCK_H

#include <windows.h>

#include "core/page_memory.h"

class PageLock {
public:
    PageLock();
    ~PageLock();
    PageLock(const PageLock&) = delete;
    PageLock& operator=(const PageLock&) = delete;

    // Takes the lock, waiting at most timeout_ms (INFINITE: no limit).
    // Returns false when the wait timed out; the caller does not own it then.
    bool acquire(DWORD timeout_ms);

    // Gives up one level of ownership; does nothing for a thread that does
    // not own the lock.
    void release();

    // True when the calling thread owns the lock.
    bool held_by_caller();

private:
    CRITICAL_SECTION guard_;
    CONDITION_VARIABLE freed_;
    DWORD owner_ = 0;
    int depth_ = 0;
    int waiters_ = 0;
};

// The bounded wait that every page user but the painter uses.
constexpr DWORD page_lock_timeout_ms = page_wait_limit_ms;

// Holds a page lock for a scope: the one way the library takes it. A bounded
// wait may time out; the holder checks held() and then touches no page.
class PageGuard {
public:
    explicit PageGuard(PageLock& lock, DWORD timeout_ms = page_lock_timeout_ms)
        : lock_(lock), held_(lock.acquire(timeout_ms)) {}
    ~PageGuard() { release(); }
    PageGuard(const PageGuard&) = delete;
    PageGuard& operator=(const PageGuard&) = delete;

    bool held() const { return held_; }

    // Gives the lock up before the end of the scope.
    void release() {
        if (held_) lock_.release();
        held_ = false;
    }

private:
    PageLock& lock_;
    bool held_;
};

#endif
