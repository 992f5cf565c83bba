// The ten client-area mouse message kinds, as the window procedure reports
// them to the record's mouse queues and event queue.
#ifndef GRAPHICS_BACKENDS_WIN32_MOUSE_EVENTS_H
#define GRAPHICS_BACKENDS_WIN32_MOUSE_EVENTS_H

#include <windows.h>

struct WindowState;

// Kind 0..9 of a mouse message, or -1 for any other message.
int mouse_kind_of(UINT message);

// Records one message of a mouse kind: queues, last position, handler.
// Runs on the window thread, first thing in the window procedure, after the
// buttons were brought up to date (track_input_state).
void record_mouse_event(WindowState& state, UINT message, LPARAM position);

#endif
