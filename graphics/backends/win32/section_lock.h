// A critical section that is entered only through a guard, so that every way
// out of a scope leaves it: the key queue's, the mouse records' and the
// repaint queue's locks are of this kind, each with a guard type of its own
// (platform_window.h, screen_refresh.h) that names what it guards.
#ifndef GRAPHICS_PLATFORM_WIN32_SECTION_LOCK_H
#define GRAPHICS_PLATFORM_WIN32_SECTION_LOCK_H

#include <windows.h>

class SectionLock {
public:
    SectionLock() { InitializeCriticalSection(&section_); }
    ~SectionLock() { DeleteCriticalSection(&section_); }
    SectionLock(const SectionLock&) = delete;
    SectionLock& operator=(const SectionLock&) = delete;

private:
    friend class SectionGuard;
    CRITICAL_SECTION section_;
};

// Holds a SectionLock from construction to the end of the scope.
class SectionGuard {
public:
    explicit SectionGuard(SectionLock& lock) : section_(lock.section_) {
        EnterCriticalSection(&section_);
    }
    ~SectionGuard() { LeaveCriticalSection(&section_); }
    SectionGuard(const SectionGuard&) = delete;
    SectionGuard& operator=(const SectionGuard&) = delete;

private:
    CRITICAL_SECTION& section_;
};

#endif
