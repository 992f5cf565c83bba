// The library lock: one process-wide lock that makes every public call atomic
// with respect to the others, whatever thread makes it (docs/design.md,
// "Threads and the library lock").
//
// Every public call takes it first, through a LibraryGuard, and holds it to
// its end. It is re-entrant: a public call that calls another (the system
// menu's commands, the exit handler) takes it again. A call that waits (for a
// key, a frame, a window thread, a dialog) lets it go for the wait with a
// LibraryUnlock, so no thread ever waits for another while holding it.
#ifndef GRAPHICS_CORE_LIBRARY_LOCK_H
#define GRAPHICS_CORE_LIBRARY_LOCK_H

#include "core/backend.h"

class LibraryGuard {
public:
    LibraryGuard() { platform_lock_library(); }
    ~LibraryGuard() { platform_unlock_library(); }
    LibraryGuard(const LibraryGuard&) = delete;
    LibraryGuard& operator=(const LibraryGuard&) = delete;
};

// Lets the calling thread's whole hold on the library lock go for a scope and
// takes it back, as deep as it was, at the end. Whatever the caller found
// through the registry before may have changed meanwhile: only a record held
// (RecordHold) stays usable.
class LibraryUnlock {
public:
    LibraryUnlock() : depth_(platform_leave_library()) {}
    ~LibraryUnlock() { platform_reenter_library(depth_); }
    LibraryUnlock(const LibraryUnlock&) = delete;
    LibraryUnlock& operator=(const LibraryUnlock&) = delete;

private:
    const int depth_;
};

#endif
