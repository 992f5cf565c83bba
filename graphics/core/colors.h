// Colour values and the process-wide palette of 16 standard colours.
#ifndef GRAPHICS_CORE_COLORS_H
#define GRAPHICS_CORE_COLORS_H

#include "core/window_state.h"

// The 16 standard colours, as the reset writes them into the palette.
extern const Rgb standard_colors[16];

// 0..15: the palette entry; any other value: its low 24 bits as 0x00BBGGRR.
Rgb resolve_color(int color);

// Writes the standard colours into the palette.
void fill_palette();

#endif
