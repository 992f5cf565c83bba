// Keyboard state and the mouse: argument checks on the caller's thread. The
// states (keys, buttons, wheel) are the backend's; the mouse queues are the
// record's (core/window_events.h); both are filled by the backend's thread.
#include "core/errors.h"
#include "core/input.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"
#include "core/backend.h"

// Only 'a'..'z' shift, by the distance to 'A'. For example, 'q' becomes 'Q', while 'Q', digits and
// every other number pass through unchanged.
int key_number_for(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

namespace {

constexpr int mouse_button_count = 3;

// The current window's record when `kind` is a mouse kind; otherwise records
// the argument error and gives null.
WindowState* state_for_kind(int kind) {
    // The record is fetched before the check, so an out-of-range kind has a window to record its
    // error on.
    WindowState& state = *current_window_state(nullptr);
    if (kind >= 0 && kind < mouse_kind_count) return &state;
    record_error(state, error_code::bad_argument);
    return nullptr;
}

}  // namespace

bool key_down(int key) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // A negative answer means the backend did not accept the key number, and it becomes
    // bad_argument; only a positive answer counts as down.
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
    // A bad kind gives false after recording the error, the same answer as when no click is
    // waiting.
    return state && state->events.mouse_waiting(kind);
}

bool get_mouse_click(int kind, int* x, int* y) {
    const LibraryGuard guard;
    WindowState* state = state_for_kind(kind);
    int event_x = 0, event_y = 0;
    // The outputs are written only after a click is taken, so on false they keep the caller's
    // values; a null pointer discards that coordinate.
    if (!state || !state->events.take_mouse(kind, event_x, event_y)) return false;
    if (x) *x = event_x;
    if (y) *y = event_y;
    return true;
}

void clear_mouse_clicks(int kind) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind)) state->events.clear_mouse(kind);
}

void set_mouse_keep_all(int kind, bool keep_all) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind))
        state->events.keep_all_mouse(kind, keep_all);
}

void set_mouse_handler(int kind, graphics_mouse_handler handler) {
    const LibraryGuard guard;
    if (WindowState* state = state_for_kind(kind))
        state->events.set_mouse_handler(kind, handler);
}

bool mouse_button_down(int button) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Buttons are numbered 0..2; any other number records bad_argument and reads as up.
    if (button < 0 || button >= mouse_button_count) {
        record_error(state, error_code::bad_argument);
        return false;
    }
    return platform_mouse_button_down(state, button);
}

int get_mouse_wheel() {
    const LibraryGuard guard;
    // The flag is false here and true in reset_mouse_wheel; the same backend call serves both.
    return platform_mouse_wheel(*current_window_state(nullptr), false);
}

void reset_mouse_wheel() {
    const LibraryGuard guard;
    platform_mouse_wheel(*current_window_state(nullptr), true);
}
