/*
 * Turns a mouse window message into a kind index, queues its packed position under mouse_lock,
 * records it as the latest position and calls that kind's handler, if any, after the lock is
 * released.
 */
#include "platform/win32/mouse_events.h"

#include "platform/win32/platform_window.h"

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
    EnterCriticalSection(&platform.mouse_lock);
    MouseEventQueue& queue = platform.mouse_queues[kind];
    // Without the keep flag, only the newest event of a kind stays queued.
    if (!platform.mouse_keep[kind]) queue.clear();
    queue.push_back(packed);
    const MouseHandler handler = platform.mouse_handlers[kind];
    LeaveCriticalSection(&platform.mouse_lock);
    state.mouse_position = packed;
    if (handler)
        handler(static_cast<short>(packed & 0xFFFF), static_cast<short>(packed >> 16));
}
