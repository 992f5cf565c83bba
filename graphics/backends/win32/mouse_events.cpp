#include "backends/win32/mouse_events.h"

#include "graphics.h"
#include "core/backend.h"
#include "backends/win32/platform_window.h"

int mouse_kind_of(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK
               ? static_cast<int>(message - WM_MOUSEMOVE)
               : -1;
}

void record_mouse_event(WindowState& state, UINT message, LPARAM position) {
    const int kind = mouse_kind_of(message);
    if (kind < 0) return;
    const std::uint32_t packed = static_cast<std::uint32_t>(position);
    WindowPlatform& platform = platform_of(state);
    MouseHandler handler;
    {
        const MouseGuard guard(platform);
        MouseEventQueue& queue = platform.mouse_queues[kind];
        if (!platform.mouse_keep[kind]) queue.clear();
        queue.push_back(packed);
        handler = platform.mouse_handlers[kind];
    }
    state.mouse_position = packed;
    // Outside every lock: the handler may draw (the painter runs on this same
    // thread, so it holds no page now) and read the queues. Its calls take
    // the library lock like any other thread's; this thread holds none.
    if (handler)
        handler(static_cast<short>(packed & 0xFFFF), static_cast<short>(packed >> 16));
}

static_assert(MOUSE_MOVE == WM_MOUSEMOVE - WM_MOUSEMOVE &&
                  MOUSE_LEFT_DOWN == WM_LBUTTONDOWN - WM_MOUSEMOVE &&
                  MOUSE_LEFT_UP == WM_LBUTTONUP - WM_MOUSEMOVE &&
                  MOUSE_LEFT_DOUBLE_CLICK == WM_LBUTTONDBLCLK - WM_MOUSEMOVE &&
                  MOUSE_RIGHT_DOWN == WM_RBUTTONDOWN - WM_MOUSEMOVE &&
                  MOUSE_RIGHT_UP == WM_RBUTTONUP - WM_MOUSEMOVE &&
                  MOUSE_RIGHT_DOUBLE_CLICK == WM_RBUTTONDBLCLK - WM_MOUSEMOVE &&
                  MOUSE_MIDDLE_DOWN == WM_MBUTTONDOWN - WM_MOUSEMOVE &&
                  MOUSE_MIDDLE_UP == WM_MBUTTONUP - WM_MOUSEMOVE &&
                  MOUSE_MIDDLE_DOUBLE_CLICK == WM_MBUTTONDBLCLK - WM_MOUSEMOVE,
              "mouse kinds are numbered in the order of the platform's messages");

bool win32_mouse_event_waiting(WindowState& state, int kind) {
    WindowPlatform& platform = platform_of(state);
    const MouseGuard guard(platform);
    return !platform.mouse_queues[kind].empty();
}

bool win32_take_mouse_event(WindowState& state, int kind, int& x, int& y) {
    WindowPlatform& platform = platform_of(state);
    const MouseGuard guard(platform);
    MouseEventQueue& queue = platform.mouse_queues[kind];
    if (queue.empty()) return false;
    const std::uint32_t packed = queue.front();
    queue.pop_front();
    x = static_cast<short>(packed & 0xFFFF);
    y = static_cast<short>(packed >> 16);
    return true;
}

void win32_clear_mouse_events(WindowState& state, int kind) {
    WindowPlatform& platform = platform_of(state);
    const MouseGuard guard(platform);
    platform.mouse_queues[kind].clear();
}

void win32_keep_mouse_events(WindowState& state, int kind, bool keep_all) {
    WindowPlatform& platform = platform_of(state);
    const MouseGuard guard(platform);
    platform.mouse_keep[kind] = keep_all;
}

void win32_set_mouse_handler(WindowState& state, int kind, graphics_mouse_handler handler) {
    WindowPlatform& platform = platform_of(state);
    const MouseGuard guard(platform);
    platform.mouse_handlers[kind] = handler;
}
