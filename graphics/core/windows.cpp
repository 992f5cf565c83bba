#include <new>

#include "core/defaults.h"
#include "core/library_state.h"
#include "graphics.h"
#include "platform/platform.h"

int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits) {
    WindowState* state = new (std::nothrow) WindowState;
    if (!state) return -1;
    state->width = width;
    state->height = height;
    state->left = left;
    state->top = top;
    state->double_buffer = double_buffer;
    state->close_exits = close_exits;
    state->title = title ? title : "";
    // From here on the record belongs to the window thread, or is released
    // by the platform when no thread took it.
    if (!platform_open_window(*state)) return -1;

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
    platform_close_window(*library.window_records[number]);
    library.window_handles[number] = nullptr;
    library.window_records[number] = nullptr;
    if (number == library.current_window) library.current_window = no_current_window;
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
