/*
 * Collects the client areas that drawing touches into the window's pending repaint, and paints
 * them on the window thread at most once per repaint_interval_ms. win32_queue_repaint grows the
 * area under the lock and posts repaint_message only when no flush is queued. flush_repaint then
 * paints the area, defers it behind a timer, or just clears the queued mark. repaint_wait_ms tells
 * the message loop how long a deferred flush still has to wait.
 */
#include <algorithm>
#include <cmath>

#include "core/refresh.h"
#include "core/backend.h"
#include "backends/win32/platform_window.h"

namespace {

LONGLONG counter_now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// The counter frequency is read once, on the first call, because it stays fixed while the system
// runs.
double counter_ms(LONGLONG ticks) {
    static const double per_ms = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    return static_cast<double>(ticks) / per_ms;
}

}  // namespace

void win32_queue_repaint(WindowState& state, const Box* client_area) {
    // A null area stands for the whole client area, from 0,0 to the window's width and height.
    const Box area = client_area ? *client_area : Box{0, 0, state.width, state.height};
    PendingRepaint& pending = platform_of(state).pending_repaint;
    bool post;
    {
        const RepaintGuard guard(pending);
        // The first area after a flush replaces the stale stored box, and each later area is
        // joined to it by union.
        pending.area = pending.has_area ? ordered_union(pending.area, area) : ordered_box(area);
        pending.has_area = true;
        // Only the caller that finds no flush queued posts, so a burst of calls between flushes
        // costs one message.
        post = !pending.flush_queued;
        pending.flush_queued = true;
    }
    if (post) PostMessageA(window_handle(state), repaint_message, 0, 0);
}

void flush_repaint(WindowState& state) {
    PendingRepaint& pending = platform_of(state).pending_repaint;
    const LONGLONG now = counter_now();
    const DWORD wait = frame_wait_ms(counter_ms(now - pending.last_flush), repaint_interval_ms);
    // What the gathered area asks for: nothing, a flush after the frame, or
    // one now (the area is then taken out of the queue).
    enum class Flush { none, later, at_once } flush;
    RECT area{};
    {
        const RepaintGuard guard(pending);
        if (!pending.has_area) {
            // Clearing the mark with nothing gathered lets the next queued area post again.
            pending.flush_queued = false;
            flush = Flush::none;
        } else if (wait > 0) {
            flush = Flush::later;
        } else {
            area = RECT{pending.area.left, pending.area.top, pending.area.right,
                        pending.area.bottom};
            // The area is taken and both marks are cleared in one locked step, so any area added
            // afterwards posts a new message.
            pending.has_area = false;
            pending.flush_queued = false;
            flush = Flush::at_once;
        }
    }
    // The timer and the deferred mark are the window thread's own.
    if (flush == Flush::later) {
        // The timer is set once per deferral, and a later deferred call leaves it running.
        if (!pending.deferred) SetTimer(window_handle(state), repaint_timer_id, wait, nullptr);
        pending.deferred = true;
        return;
    }
    // Whatever woke this flush, the deferral ends here, so the repeating timer is stopped.
    if (pending.deferred) KillTimer(window_handle(state), repaint_timer_id);
    pending.deferred = false;
    if (flush == Flush::none) return;
    pending.last_flush = now;
    InvalidateRect(window_handle(state), &area, FALSE);
    // FALSE leaves the background unerased, and UpdateWindow paints the area before returning
    // instead of when the queue empties.
    UpdateWindow(window_handle(state));
}

DWORD repaint_wait_ms(WindowState& state) {
    PendingRepaint& pending = platform_of(state).pending_repaint;
    // With nothing deferred, the message loop can wait for messages with no timeout.
    if (!pending.deferred) return INFINITE;
    return frame_wait_ms(counter_ms(counter_now() - pending.last_flush), repaint_interval_ms);
}
