#include "core/library_state.h"

#include <cstdlib>

#include "platform/platform.h"

LibraryState library;

WindowState* current_window_state(HWND window) {
    if (window) return platform_window_record(window);
    const int n = library.current_window;
    if (n >= 0 && n < library.window_count && library.window_records[n])
        return library.window_records[n];
    platform_error_box("Drawing operation was attempted when there was no current window.");
    std::exit(0);
}
