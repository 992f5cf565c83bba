// The library's thread that runs the program's mouse handlers, one at a
// time, in the order of their events, outside every lock of the library.
#ifndef GRAPHICS_BACKENDS_SDL2_HANDLER_THREAD_H
#define GRAPHICS_BACKENDS_SDL2_HANDLER_THREAD_H

#include "graphics.h"

// Queues a call of `handler` with (x, y); starts the thread on first use.
void queue_handler_call(graphics_mouse_handler handler, int x, int y);

#endif
