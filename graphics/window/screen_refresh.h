// Gathering of the window areas that drawing has touched, and their transfer
// to the screen once per frame.
//
// The caller's thread adds rectangles (cheap: a critical section and a union);
// the first rectangle after a flush posts one message to the window thread,
// which invalidates the gathered area and paints it, at most once every
// repaint_interval_ms. So a burst of drawing costs one cross-thread message
// per frame, not one invalidation per call.
//
// A flush that comes too soon after the last one is deferred. The window
// thread's message loop wakes for it on time (repaint_wait_ms); a timer backs
// it up for modal loops that the window thread may be in (dialogs, moving the
// window), where the deferred flush then waits for the timer instead.
#ifndef GRAPHICS_WINDOW_SCREEN_REFRESH_H
#define GRAPHICS_WINDOW_SCREEN_REFRESH_H

#include <windows.h>

struct WindowState;

constexpr UINT repaint_message = WM_APP + 0x47;
constexpr UINT_PTR repaint_timer_id = 0x47;
constexpr DWORD repaint_interval_ms = 5;

struct PendingRepaint {
    CRITICAL_SECTION lock;
    RECT area{0, 0, 0, 0};   // client coordinates, valid when has_area
    bool has_area = false;
    bool flush_queued = false;
    // Window thread only: performance-counter time of the last flush, and
    // whether a flush is waiting for the frame to end.
    LONGLONG last_flush = 0;
    bool deferred = false;
};

// Union of two rectangles whose corners may come in any order; the result is
// ordered (left <= right, top <= bottom).
RECT ordered_union(const RECT& a, const RECT& b);

// Milliseconds, rounded up, until a flush `elapsed_ms` after the last one may
// run: 0 once a frame of `interval_ms` has passed.
DWORD frame_wait_ms(double elapsed_ms, DWORD interval_ms);

// Caller's thread: adds `client_area` (or the whole client area when null) to
// the window's pending repaint.
void queue_repaint(WindowState& state, const RECT* client_area);

// Window thread: invalidates and paints what is pending, or defers it when
// the last paint was less than a frame ago.
void flush_repaint(WindowState& state);

// Window thread: milliseconds until a deferred flush is due (0: now), or
// INFINITE when none is waiting.
DWORD repaint_wait_ms(WindowState& state);

#endif
