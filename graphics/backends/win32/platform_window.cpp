/*
 * Constructs and tears down a window's platform part, and finds a window's record through its user
 * data.
 */
#include "backends/win32/platform_window.h"

#include "core/backend.h"

WindowPlatform::WindowPlatform() = default;

WindowPlatform::~WindowPlatform() {
    if (ready_event) CloseHandle(ready_event);
}

void win32_destroy_window_part(WindowState& state) {
    delete state.platform;
    state.platform = nullptr;
}

WindowState* platform_window_record(HWND window) {
    return reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
