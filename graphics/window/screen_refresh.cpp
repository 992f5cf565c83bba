#include <algorithm>

#include "window/window_state.h"

namespace {

RECT ordered(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom),
                std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

}  // namespace

RECT ordered_union(const RECT& a, const RECT& b) {
    const RECT x = ordered(a), y = ordered(b);
    return RECT{std::min(x.left, y.left), std::min(x.top, y.top),
                std::max(x.right, y.right), std::max(x.bottom, y.bottom)};
}

void queue_repaint(WindowState& state, const RECT* client_area) {
    const RECT area = client_area ? *client_area : RECT{0, 0, state.width, state.height};
    PendingRepaint& pending = state.pending_repaint;
    EnterCriticalSection(&pending.lock);
    pending.area = pending.has_area ? ordered_union(pending.area, area) : ordered(area);
    pending.has_area = true;
    const bool post = !pending.flush_queued;
    pending.flush_queued = true;
    LeaveCriticalSection(&pending.lock);
    if (post) PostMessageA(state.hwnd, repaint_message, 0, 0);
}

void flush_repaint(WindowState& state) {
    PendingRepaint& pending = state.pending_repaint;
    const DWORD now = GetTickCount();
    EnterCriticalSection(&pending.lock);
    if (!pending.has_area) {
        pending.flush_queued = false;
        LeaveCriticalSection(&pending.lock);
        return;
    }
    const DWORD since = now - pending.last_flush_tick;
    if (since < repaint_interval_ms) {
        LeaveCriticalSection(&pending.lock);
        SetTimer(state.hwnd, repaint_timer_id, repaint_interval_ms - since, nullptr);
        return;
    }
    const RECT area = pending.area;
    pending.has_area = false;
    pending.flush_queued = false;
    pending.last_flush_tick = now;
    LeaveCriticalSection(&pending.lock);

    KillTimer(state.hwnd, repaint_timer_id);
    InvalidateRect(state.hwnd, &area, FALSE);
    UpdateWindow(state.hwnd);
}
