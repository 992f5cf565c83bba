// Keyboard state and the mouse: argument checks on the caller's thread; the
// records are the platform's, filled by the window thread.
#include "core/errors.h"
#include "core/input.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"
#include "core/backend.h"

int key_number_for(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

namespace {

constexpr int mouse_kind_count = 10;
constexpr int mouse_button_count = 3;

// The current window's record when `kind` is a mouse kind; otherwise records
// the argument error and gives null.
WindowState* state_for_kind(int kind) {
    WindowState& state = *current_window_state(nullptr);
    if (kind >= 0 && kind < mouse_kind_count) return &state;
    record_error(state, error_code::bad_argument);
    return nullptr;
}

}  // namespace

bool key_down(int key) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const int answer = platform_key_state(state, key_number_for(key));
    if (answer < 0) record_error(state, error_code::bad_argument);
    return answer > 0;
}

int get_mouse_x() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->mouse_x();
}

int get_mouse_y() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->mouse_y();
}

bool mouse_clicked(int kind) {
    const LibraryGuard guard;
    WindowState* state = state_for_kind(kind);
    return state && platform_mouse_event_waiting(*state, kind);
}

bool get_mouse_click(int kind, int* x, int* y) {
    const LibraryGuard guard;
    WindowState* state = state_for_kind(kind);
    int event_x = 0, event_y = 0;
    if (!state || !platform_take_mouse_event(*state, kind, event_x, event_y)) return false;
    if (x) *x = event_x;
    if (y) *y = event_y;
    return true;
}

void clear_mouse_clicks(int kind) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind)) platform_clear_mouse_events(*state, kind);
}

void set_mouse_keep_all(int kind, bool keep_all) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind))
        platform_keep_mouse_events(*state, kind, keep_all);
}

void set_mouse_handler(int kind, graphics_mouse_handler handler) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind))
        platform_set_mouse_handler(*state, kind, handler);
}

bool mouse_button_down(int button) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (button < 0 || button >= mouse_button_count) {
        record_error(state, error_code::bad_argument);
        return false;
    }
    return platform_mouse_button_down(state, button);
}

int get_mouse_wheel() {
    const LibraryGuard guard;
    return platform_mouse_wheel(*current_window_state(nullptr), false);
}

void reset_mouse_wheel() {
    const LibraryGuard guard;
    platform_mouse_wheel(*current_window_state(nullptr), true);
}
