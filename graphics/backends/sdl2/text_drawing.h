// Text on the SDL2 backend: measured with its sized fonts and drawn into
// page memory under the page guard.
#ifndef GRAPHICS_BACKENDS_SDL2_TEXT_DRAWING_H
#define GRAPHICS_BACKENDS_SDL2_TEXT_DRAWING_H

#include "core/backend.h"

bool sdl2_draw_text(WindowState& state, int x, int y, const char* text);
bool sdl2_measure_text(WindowState& state, const char* text, bool with_ascent,
                       TextExtent& extent);

#endif
