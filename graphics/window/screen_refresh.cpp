/*
 * The caller's thread merges drawn rectangles into one pending area and posts a single repaint
 * message. The window thread's flush paints that area at most once per repaint_interval_ms and
 * otherwise defers it with a timer. The critical section guards the area and the queued flag;
 * last_flush and deferred are touched only by the window thread.
 */
#include <algorithm>
#include <cmath>

#include "window/window_state.h"

namespace {

// Swaps reversed corners, so {10, 5, 2, 8} becomes {2, 5, 10, 8}.
RECT ordered(const RECT& r) {
    return RECT{(std::min)(r.left, r.right), (std::min)(r.top, r.bottom),
                (std::max)(r.left, r.right), (std::max)(r.top, r.bottom)};
}

LONGLONG counter_now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double counter_ms(LONGLONG ticks) {
    static const double per_ms = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    return static_cast<double>(ticks) / per_ms;
}

}  // namespace

RECT ordered_union(const RECT& a, const RECT& b) {
    const RECT x = ordered(a), y = ordered(b);
    return RECT{(std::min)(x.left, y.left), (std::min)(x.top, y.top),
                (std::max)(x.right, y.right), (std::max)(x.bottom, y.bottom)};
}

DWORD frame_wait_ms(double elapsed_ms, DWORD interval_ms) {
    // A negative elapsed time, or a full frame, means no wait; otherwise 1.2 ms elapsed of 5 gives
    // ceil(3.8) = 4.
    if (elapsed_ms < 0 || elapsed_ms >= interval_ms) return 0;
    return static_cast<DWORD>(std::ceil(interval_ms - elapsed_ms));
}

void queue_repaint(WindowState& state, const RECT* client_area) {
    const RECT area = client_area ? *client_area : RECT{0, 0, state.width, state.height};
    PendingRepaint& pending = state.pending_repaint;
    EnterCriticalSection(&pending.lock);
    // The first area after a flush is taken alone; later ones widen it by union.
    pending.area = pending.has_area ? ordered_union(pending.area, area) : ordered(area);
    pending.has_area = true;
    // Only the first queue after a flush posts a message; later ones wait for that message to be
    // handled.
    const bool post = !pending.flush_queued;
    pending.flush_queued = true;
    LeaveCriticalSection(&pending.lock);
    if (post) PostMessageA(state.hwnd, repaint_message, 0, 0);
}

void flush_repaint(WindowState& state) {
    PendingRepaint& pending = state.pending_repaint;
    const LONGLONG now = counter_now();
    const DWORD wait = frame_wait_ms(counter_ms(now - pending.last_flush), repaint_interval_ms);
    EnterCriticalSection(&pending.lock);
    if (!pending.has_area) {
        // With nothing pending, clearing flush_queued lets the next queue post again, and any
        // deferral timer is dropped.
        pending.flush_queued = false;
        LeaveCriticalSection(&pending.lock);
        if (pending.deferred) KillTimer(state.hwnd, repaint_timer_id);
        pending.deferred = false;
        return;
    }
    if (wait > 0) {
        LeaveCriticalSection(&pending.lock);
        // The timer is set once per deferral. flush_queued stays true, so callers post no further
        // messages while the flush waits.
        if (!pending.deferred) SetTimer(state.hwnd, repaint_timer_id, wait, nullptr);
        pending.deferred = true;
        return;
    }
    const RECT area = pending.area;
    pending.has_area = false;
    pending.flush_queued = false;
    LeaveCriticalSection(&pending.lock);
    // The flush time is taken from the start of the call, so the next frame is measured from
    // before the paint.
    pending.last_flush = now;

    if (pending.deferred) KillTimer(state.hwnd, repaint_timer_id);
    pending.deferred = false;
    // FALSE leaves the background unerased, and UpdateWindow sends WM_PAINT at once instead of
    // waiting in the queue.
    InvalidateRect(state.hwnd, &area, FALSE);
    UpdateWindow(state.hwnd);
}

DWORD repaint_wait_ms(WindowState& state) {
    PendingRepaint& pending = state.pending_repaint;
    // With nothing deferred the message loop may block until a message arrives.
    if (!pending.deferred) return INFINITE;
    return frame_wait_ms(counter_ms(counter_now() - pending.last_flush), repaint_interval_ms);
}
