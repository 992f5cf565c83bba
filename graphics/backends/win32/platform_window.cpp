#include "backends/win32/platform_window.h"

#include "core/backend.h"

WindowPlatform::WindowPlatform() = default;

WindowPlatform::~WindowPlatform() {
    if (ready_event) CloseHandle(ready_event);
}

void hold_record(WindowState& state) { platform_of(state).holders.fetch_add(1); }

void release_record(WindowState& state) {
    if (platform_of(state).holders.fetch_sub(1) != 1) return;
    delete state.platform;
    state.platform = nullptr;
    delete &state;
}

WindowState* platform_window_record(HWND window) {
    return reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
