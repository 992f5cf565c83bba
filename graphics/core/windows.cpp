#include <cstdlib>
#include <cstring>
#include <new>

#include "core/defaults.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "core/window_limits.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

// Runs when the process ends through exit (or main returns), before the
// program's and the library's static objects are destroyed: every window is
// closed and its thread has ended, so no window thread runs while they go.
void close_windows_at_exit() { close_window(-2); }

}  // namespace

bool window_size_allowed(int width, int height) {
    return width >= 1 && width <= max_window_side && height >= 1 &&
           height <= max_window_side &&
           static_cast<long long>(width) * height <= max_window_pixels;
}

std::string window_title_for(const char* title) {
    if (!title) return std::string();
    const std::size_t length = std::strlen(title);
    return std::string(title, length < max_title_length ? length : max_title_length);
}

int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits) {
    if (!window_size_allowed(width, height)) {
        // No window is made; the current window, if any, gets the code.
        if (WindowState* current = current_window_or_null())
            record_error(*current, error_code::bad_size);
        return -1;
    }
    if (const char* missing = missing_backend_entry(backend())) {
        std::string text = std::string("The library's backend lacks ") + missing + ".";
        if (backend().error_box) platform_error_box(text.c_str());
        return -1;
    }
    WindowState* state = new (std::nothrow) WindowState;
    if (!state) return -1;
    state->width = width;
    state->height = height;
    state->left = left;
    state->top = top;
    state->double_buffer = double_buffer;
    state->close_exits = close_exits;
    state->title = window_title_for(title);
    // From here on the record is held by the window thread and the
    // registry, or has been released by the platform when no thread took it.
    if (!platform_open_window(*state)) return -1;
    static const bool closes_at_exit = std::atexit(close_windows_at_exit) == 0;
    (void)closes_at_exit;

    const int number = library.window_count++;
    library.window_handles.push_back(state->hwnd);
    library.window_records.push_back(state);
    library.current_window = number;
    apply_start_state();
    return number;
}

void close_window(int number) {
    if (number == -1) number = library.current_window;
    if (number == -2) {
        for (int i = 0; i < library.window_count; ++i) close_window(i);
        return;
    }
    if (number < 0 || number >= library.window_count || !library.window_handles[number]) return;
    // The slot is emptied first: the handle names no window of this library
    // from now on, whatever the window thread still does.
    WindowState* state = library.window_records[number];
    library.window_handles[number] = nullptr;
    library.window_records[number] = nullptr;
    if (number == library.current_window) library.current_window = no_current_window;
    platform_close_window(*state);
}

int read_key() { return platform_read_key(*current_window_state(nullptr)); }

bool is_window_open(int number) {
    return number >= 0 && number < library.window_count && library.window_handles[number];
}

bool set_current_window(int number) {
    if (!is_window_open(number)) return false;
    library.current_window = number;
    return true;
}

bool close_requested() { return current_window_state(nullptr)->close_requested.exchange(false); }

bool key_waiting() { return platform_key_waiting(*current_window_state(nullptr)); }
