// The memory backend: windows with no screen. Pages live in the core's
// memory, nothing is shown, the clock is a fake one that only sleeps and
// waits move forward, and keys and mouse events come from the calls below.
// Files are written and read for real. Text is neither drawn nor measured:
// there is no font engine here (draw_text draws nothing and text_width and
// text_height answer 0, recording no error). PNG files give
// error_code::image_codec_failed: there is no PNG codec here yet.
//
// A program written against graphics.h runs on it unchanged; tests use the
// calls below to play the user. `window` is a window number of open_window.
// Each returns false when the window is not open or an argument is out of
// range.
#ifndef GRAPHICS_BACKENDS_MEMORY_MEMORY_BACKEND_H
#define GRAPHICS_BACKENDS_MEMORY_MEMORY_BACKEND_H

#include <string>

#include "core/backend.h"

extern const Backend memory_backend;

// Types a key: a character byte (1..255), or 256 + the scan code of a
// special key (read_key then gives 0 and the scan code).
bool memory_type_key(int window, int code);

// Holds a key of key_down (a key number of graphics.h) down or lets it up;
// a change (not a repeat) is a key-down or key-up event.
bool memory_set_key_down(int window, int key, bool down);

// Holds mouse button 0..2 (left, right, middle) down or lets it up.
bool memory_set_button_down(int window, int button, bool down);

// A mouse event of kind 0..9 at (x, y), with the buttons held as
// memory_set_button_down left them: queued, made the last position, and
// given to the kind's handler, if any, on the calling thread.
bool memory_mouse_event(int window, int kind, int x, int y);

// Turns the wheel by whole notches (negative: towards the user).
bool memory_turn_wheel(int window, int notches);

// The window gets or loses the keyboard; losing it lets every key and button up.
bool memory_set_focus(int window, bool gained);

// The user asks to close the window (its close control).
bool memory_request_close(int window);

// How often the window's visual page was shown whole (flips, refreshes) and
// how many repaints were asked for since it opened; -1 when it is not open.
int memory_pages_shown(int window);
int memory_repaints_queued(int window);

// The text of the last error box (empty before any).
std::string memory_last_error_box();

// The fake clock, in milliseconds since the process started using it.
double memory_clock_ms();

#endif
