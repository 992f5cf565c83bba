// What a test sees of a window from outside and does to it as the user
// would, on every build: the screen read back, keys typed and buttons
// clicked through the display server, the close control. Two
// implementations: window_io_win32.cpp (GDI and window messages, xdotool
// under Wine) and sdl2/window_io_x.cpp (the X server, xdotool).
#ifndef TESTS_SUPPORT_WINDOW_IO_H
#define TESTS_SUPPORT_WINDOW_IO_H

#include <string>

#include "support/page_access.h"

namespace pages {

// The window's client area as the screen shows it now.
Snapshot screen_snapshot(WindowState& state);

// Makes the window paint itself whole from its shown page, as when it is
// uncovered; the paint may still be on its way when this returns.
void repaint_window(WindowState& state);

// Waits until what was drawn on the shown page has reached the screen.
void settle(WindowState& state);

// Checks that the screen shows page `page` pixel for pixel once what was
// drawn has reached it (a frame, waited for up to 2 seconds).
void expect_screen_shows_page(WindowState& state, int page);

// Gives the window the keyboard focus, as a click on it would, and waits
// until it has it.
void focus_window(WindowState& state);

// Runs xdotool with `arguments` on the display the windows are on (input
// to whatever has the focus or lies under the pointer) and waits for it.
void xdotool(const std::string& arguments);

// Gives the window the keyboard focus and types `keys` (xdotool key names,
// separated by spaces).
void type_keys(WindowState& state, const std::string& keys);

// Moves the pointer to client point (x, y) of the window.
void move_pointer_to(WindowState& state, int x, int y);

// Moves the pointer to client point (x, y) and clicks button `button` (1
// left, 2 middle, 3 right, 4 and 5 the wheel up and down).
void click_at(WindowState& state, int x, int y, int button);

// What the window receives when the user clicks its close control; the
// window has handled it when this returns.
void click_close_control(WindowState& state);

// Sends the window a typed character or a pointer move to client point
// (x, y) as input events, and returns without waiting for them: for tests
// that send many at once, from any thread. They arrive in the order sent.
// Natively a character comes with the keyboard focus, as keys do there.
void post_character(WindowState& state, char character);
void post_pointer_move(WindowState& state, int x, int y);

}  // namespace pages

#endif
