// Colour values and the process-wide palette of 16 standard colours.
#ifndef GRAPHICS_DRAW_COLORS_H
#define GRAPHICS_DRAW_COLORS_H

#include <windows.h>

// The 16 standard colours, as the reset writes them into `palette`.
extern const COLORREF standard_colors[16];

// Process-wide; zeros until the first reset, the standard colours after it.
extern COLORREF palette[16];

// 0..15: the palette entry; any other value: its low 24 bits as 0x00BBGGRR.
COLORREF resolve_color(int color);

// Writes the standard colours into `palette`.
void fill_palette();

#endif
