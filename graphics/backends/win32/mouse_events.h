// Per-window records of the ten client-area mouse message kinds.
#ifndef GRAPHICS_BACKENDS_WIN32_MOUSE_EVENTS_H
#define GRAPHICS_BACKENDS_WIN32_MOUSE_EVENTS_H

#include <windows.h>
#include <cstdint>
#include <deque>

struct WindowState;

// Packed positions: x in the low 16 bits, y in the high 16 bits, both signed.
using MouseEventQueue = std::deque<std::uint32_t>;
using MouseHandler = void (*)(int x, int y);

constexpr int mouse_kind_count = 10;  // WM_MOUSEMOVE .. WM_MBUTTONDBLCLK

// Kind 0..9 of a mouse message, or -1 for any other message.
int mouse_kind_of(UINT message);

// Records one message of a mouse kind: queue, last position, handler.
// Runs on the window thread, first thing in the window procedure.
void record_mouse_event(WindowState& state, UINT message, LPARAM position);

#endif
