#include "core/library_state.h"

#include <cstdlib>

#include "core/library_lock.h"
#include "core/backend.h"

LibraryState library;

WindowState* registered_window_state(const void* window) {
    if (!window) return nullptr;
    for (int n = 0; n < library.window_count; ++n)
        if (library.window_handles[n] == window) return library.window_records[n];
    return nullptr;
}

WindowState* current_window_or_null() {
    const int n = library.current_window;
    if (n >= 0 && n < library.window_count) return library.window_records[n];
    return nullptr;
}

WindowState* current_window_state(const void* window) {
    if (window) return registered_window_state(window);
    if (WindowState* state = current_window_or_null()) return state;
    {
        // The box waits for the user, and showing it may wait for other
        // window threads: no thread waits for this one's lock meanwhile.
        const LibraryUnlock unlocked;
        platform_error_box("Drawing operation was attempted when there was no current window.");
    }
    std::exit(0);
}
