// Per-window queue of typed key bytes, filled by the window thread and read
// by the program with read_key.
#ifndef GRAPHICS_BACKENDS_WIN32_KEY_QUEUE_H
#define GRAPHICS_BACKENDS_WIN32_KEY_QUEUE_H

#include <windows.h>
#include <deque>

// First-in first-out bytes, without a fixed bound. Guarded by the window's
// key_lock.
using KeyQueue = std::deque<unsigned char>;

// Second byte queued for a special key: the key's scan code, or -1 when the
// virtual-key code queues nothing.
int special_key_scan_code(unsigned virtual_key);

struct WindowState;

// The virtual-key code of the special key with `scan_code`, or -1.
int special_key_virtual_key(int scan_code);

// WM_CHAR handler: queues the low 8 bits of the character, once per press
// the repeat count gives (a count of 0 counts as 1).
void queue_char(WindowState& state, WPARAM character, unsigned short repeat_count);

// WM_KEYDOWN handler: queues 0 and the scan code for one of the 20 special
// keys, once per press the repeat count gives.
void queue_special_key(WindowState& state, WPARAM virtual_key, unsigned short repeat_count,
                       unsigned short key_data);

#endif
