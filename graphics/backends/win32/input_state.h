// Per-window state of the keys, mouse buttons and wheel, kept by the window
// thread from the messages it receives, read by the program at any time.
#ifndef GRAPHICS_BACKENDS_WIN32_INPUT_STATE_H
#define GRAPHICS_BACKENDS_WIN32_INPUT_STATE_H

#include <windows.h>

#include <atomic>

constexpr int virtual_key_count = 256;
constexpr int mouse_button_count = 3;  // left, right, middle

struct InputState {
    InputState();
    // Down flags by virtual-key code and by button; the wheel in the
    // platform's units (WHEEL_DELTA a notch), away from the user positive.
    std::atomic<bool> keys[virtual_key_count];
    std::atomic<bool> buttons[mouse_button_count];
    std::atomic<int> wheel{0};
};

// Window thread, for every message: keeps the state up to date. Keys go down
// with WM_KEYDOWN / WM_SYSKEYDOWN and up with WM_KEYUP / WM_SYSKEYUP; buttons
// follow every client mouse message; everything goes up when the window
// loses the keyboard (a key released meanwhile is never reported to it).
void track_input_state(InputState& input, UINT message, WPARAM wparam);

// The virtual-key code of a key number of graphics.h (letters upper case),
// or -1 when the number names no key.
int virtual_key_for(int key);

// The key number of graphics.h of a virtual-key code, or -1 when it has none.
int key_number_of_virtual_key(unsigned virtual_key);

struct WindowState;

// Window thread, for every message: reports keys going down (first press
// only, not its repeats) and up, wheel turns and focus changes to the
// record's event queue. Typed keys and mouse events are reported by their
// own handlers (key_queue.h, mouse_events.h).
void report_input_event(WindowState& state, UINT message, WPARAM wparam, LPARAM lparam);

#endif
