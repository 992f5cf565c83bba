// Single pixels and flood fill: the colour a pixel reads back as.
#ifndef GRAPHICS_CORE_PIXELS_H
#define GRAPHICS_CORE_PIXELS_H

#include "core/window_state.h"

// Bit get_pixel adds to a packed colour 0..15 that is no palette colour, so
// that it does not read as a palette number.
constexpr int packed_color_mark = 0x01000000;

// The colour value get_pixel gives for a pixel of `rgb` under `palette`: the
// lowest palette number whose colour it is, else the packed value (with
// packed_color_mark when that is 0..15).
int color_value_of(Rgb rgb, const Rgb (&palette)[16]);

#endif
