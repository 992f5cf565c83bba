// Gathering of the window areas that drawing has touched, and their transfer
// to the screen once per frame.
//
// The caller's thread adds rectangles (cheap: a critical section and a union);
// the first rectangle after a flush posts one message to the window thread,
// which invalidates the gathered area and paints it, at most once every
// repaint_interval_ms (core/refresh.h). So a burst of drawing costs one cross-thread message
// per frame, not one invalidation per call.
//
// A flush that comes too soon after the last one is deferred. The window
// thread's message loop wakes for it on time (repaint_wait_ms); a timer backs
// it up for modal loops that the window thread may be in (dialogs, moving the
// window), where the deferred flush then waits for the timer instead.
#ifndef GRAPHICS_BACKENDS_WIN32_SCREEN_REFRESH_H
#define GRAPHICS_BACKENDS_WIN32_SCREEN_REFRESH_H

#include <windows.h>

#include "core/window_state.h"
#include "backends/win32/section_lock.h"

constexpr UINT repaint_message = WM_APP + 0x47;
constexpr UINT_PTR repaint_timer_id = 0x47;

// The caller's thread adds with platform_queue_repaint (core/backend.h).
struct PendingRepaint {
    SectionLock lock;        // guards area, has_area and flush_queued: RepaintGuard
    Box area{0, 0, 0, 0};    // client coordinates, valid when has_area
    bool has_area = false;
    bool flush_queued = false;
    // Window thread only: performance-counter time of the last flush, and
    // whether a flush is waiting for the frame to end.
    LONGLONG last_flush = 0;
    bool deferred = false;
};

// Holds a repaint queue's lock for a scope.
class RepaintGuard : public SectionGuard {
public:
    explicit RepaintGuard(PendingRepaint& pending) : SectionGuard(pending.lock) {}
};

// Window thread: invalidates and paints what is pending, or defers it when
// the last paint was less than a frame ago.
void flush_repaint(WindowState& state);

// Window thread: milliseconds until a deferred flush is due (0: now), or
// INFINITE when none is waiting.
DWORD repaint_wait_ms(WindowState& state);

#endif
