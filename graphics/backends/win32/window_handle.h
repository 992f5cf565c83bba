// The window's HWND, kept in the record as the core's opaque native handle.
#ifndef GRAPHICS_BACKENDS_WIN32_WINDOW_HANDLE_H
#define GRAPHICS_BACKENDS_WIN32_WINDOW_HANDLE_H

#include <windows.h>

#include "core/window_state.h"

// The window of `state`; null until the window thread has made it.
inline HWND window_handle(const WindowState& state) {
    return static_cast<HWND>(state.native_window);
}

#endif
