// What the event thread makes of SDL's keyboard and mouse events: the keys
// and buttons held and the wheel, kept here, and the record's event queue,
// typed keys and mouse queues (core/window_events.h), pushed into.
#ifndef GRAPHICS_BACKENDS_SDL2_INPUT_EVENTS_H
#define GRAPHICS_BACKENDS_SDL2_INPUT_EVENTS_H

#include <SDL.h>

#include "core/window_state.h"

// Records `event` (a keyboard, text, mouse or focus event of the window).
void record_input_event(WindowState& state, const SDL_Event& event);

// The key number of key_down for an SDL scan code, or -1 for a key it has none for.
int key_number_of(SDL_Scancode scancode);

// The key number for a number key_down was given ('a'..'z' as 'A'..'Z'), or
// -1 when it names no key.
int known_key_number(int key);

#endif
