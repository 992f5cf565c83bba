// The event queue, the typed keys and the keys pressed since last asked, as
// the program takes them (core/window_events.h holds them).
#include "core/errors.h"
#include "core/input.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/record_hold.h"
#include "graphics.h"

namespace {

// Takes the next typed key of the current window, waiting without the
// library lock; the hold keeps the record while a close on another thread
// ends the wait.
int take_key(bool one_code) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const RecordHold hold(state);
    int key = 0;
    WindowEvents::Taken taken;
    {
        const LibraryUnlock unlocked;
        taken = state.events.take_key(one_code, key);
    }
    if (taken == WindowEvents::Taken::closed) record_error(state, error_code::window_closed);
    return key;
}

// The record when `key` names a key of key_down, else records the argument
// error and gives null.
WindowState* state_for_key(int& key) {
    WindowState& state = *current_window_state(nullptr);
    key = key_number_for(key);
    if (key >= 0 && key < key_number_limit && platform_key_state(state, key) >= 0) return &state;
    record_error(state, error_code::bad_argument);
    return nullptr;
}

}  // namespace

int read_key() { return take_key(false); }

int read_key_code() { return take_key(true); }

bool key_waiting() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->events.key_waiting();
}

bool poll_event(graphics_event* event) { return wait_event(event, 0); }

bool wait_event(graphics_event* event, int timeout_ms) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!event) {
        record_error(state, error_code::bad_argument);
        return false;
    }
    const int window = library.current_window;
    // The hold keeps the record, for the error below too, when another
    // thread closes the window during the wait.
    const RecordHold hold(state);
    graphics_event taken{};
    WindowEvents::Taken outcome;
    if (timeout_ms == 0) {
        outcome = state.events.take_event(taken, 0);
    } else {
        const LibraryUnlock unlocked;
        outcome = state.events.take_event(taken, timeout_ms);
    }
    if (outcome == WindowEvents::Taken::closed) record_error(state, error_code::window_closed);
    if (outcome != WindowEvents::Taken::event) return false;
    // Seen through this road: close_requested no longer reports it.
    if (taken.kind == GRAPHICS_EVENT_CLOSE_REQUEST) state.close_requested = false;
    taken.window = window;
    *event = taken;
    return true;
}

bool key_pressed(int key) {
    const LibraryGuard guard;
    WindowState* state = state_for_key(key);
    return state && state->events.pressed(key);
}

bool key_released(int key) {
    const LibraryGuard guard;
    WindowState* state = state_for_key(key);
    return state && state->events.released(key);
}
