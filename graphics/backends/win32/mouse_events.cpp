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
    const int x = static_cast<short>(LOWORD(position));
    const int y = static_cast<short>(HIWORD(position));
    int buttons = 0;
    const InputState& input = platform_of(state).input;
    for (int button = 0; button < mouse_button_count; ++button)
        if (input.buttons[button].load(std::memory_order_relaxed)) buttons |= 1 << button;
    const graphics_mouse_handler handler = input_mouse(state, kind, x, y, buttons);
    // Outside every lock: the handler may draw (the painter runs on this same
    // thread, so it holds no page now) and read the queues. Its calls take
    // the library lock like any other thread's; this thread holds none.
    if (handler) handler(x, y);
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
