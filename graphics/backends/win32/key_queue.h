// Typed keys: the window procedure's character and special-key messages,
// reported to the record's typed keys and event queue (core/window_events.h)
// for read_key, read_key_code and the event queue.
#ifndef GRAPHICS_BACKENDS_WIN32_KEY_QUEUE_H
#define GRAPHICS_BACKENDS_WIN32_KEY_QUEUE_H

#include <windows.h>

// Second byte read_key gives for a special key: the key's scan code, or -1
// when the virtual-key code types nothing.
int special_key_scan_code(unsigned virtual_key);

struct WindowState;

// The virtual-key code of the special key with `scan_code`, or -1.
int special_key_virtual_key(int scan_code);

// WM_CHAR handler: types the low 8 bits of the character, once per press
// the repeat count gives (a count of 0 counts as 1).
void queue_char(WindowState& state, WPARAM character, unsigned short repeat_count);

// WM_KEYDOWN handler: types one of the 20 special keys (256 + its scan code),
// once per press the repeat count gives.
void queue_special_key(WindowState& state, WPARAM virtual_key, unsigned short repeat_count,
                       unsigned short key_data);

#endif
