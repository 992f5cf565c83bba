#include "core/library_state.h"

#include <cstdlib>

#include "platform/platform.h"

LibraryState library;

WindowState* current_window_if_any() {
    const int n = library.current_window;
    if (n >= 0 && n < library.window_count) return library.window_records[n];
    return nullptr;
}

WindowState* current_window_state(HWND window) {
    if (window) return platform_window_record(window);
    if (WindowState* state = current_window_if_any()) return state;
    platform_error_box("Drawing operation was attempted when there was no current window.");
    std::exit(0);
}
