// Fill styles and the brushes made from them.
#ifndef GRAPHICS_DRAW_FILL_STYLE_H
#define GRAPHICS_DRAW_FILL_STYLE_H

#include <windows.h>

constexpr int fill_style_count = 12;     // styles 0..11 make a brush
constexpr int fill_style_unchanged = 12; // accepted, changes nothing

// 8 x 8 one-bit patterns, top row first, most significant bit leftmost;
// 0-bits take the fill colour and 1-bits the background colour.
struct FillPattern {
    int style;
    unsigned char rows[8];
};
extern const FillPattern fill_pattern_bitmaps[5];

// The pattern of a bitmap style (4, 5, 9, 10, 11), or null.
const FillPattern* fill_pattern_for(int style);

// Hatch code of a hatched style (2, 3, 6, 7, 8), or -1.
int fill_hatch_for(int style);

// Makes the brush of style 0..11 in `color` (style 0: in `background`).
HBRUSH make_fill_brush(int style, COLORREF color, COLORREF background);

#endif
