// Colour values and the process-wide palette of 16 standard colours.
#ifndef GRAPHICS_CORE_COLORS_H
#define GRAPHICS_CORE_COLORS_H

#include "core/window_state.h"

// The 16 standard colours, as the reset writes them into the palette.
extern const Rgb standard_colors[16];

// 0..15: the palette entry; any other value: its low 24 bits as 0x00BBGGRR.
Rgb resolve_color(int color);

// A colour value (0x00BBGGRR) as a page pixel holds it (0x00RRGGBB), and back:
// the same exchange of the red and blue bytes. The unused byte becomes 0.
inline Rgb swap_red_blue(Rgb value) {
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// Writes the standard colours into the palette.
void fill_palette();

#endif
