// Fill styles: which are solid, hatched or bitmap patterns.
#ifndef GRAPHICS_CORE_FILL_STYLE_H
#define GRAPHICS_CORE_FILL_STYLE_H

constexpr int fill_style_count = 12;     // styles 0..11 make a brush
// Accepted and ignored: it records no error and changes nothing. Programs
// pass it to mean "keep the fill", and the tests pin it.
constexpr int fill_style_unchanged = 12;

// 8 x 8 one-bit patterns, top row first, most significant bit leftmost;
// 0-bits take the fill colour and 1-bits the background colour.
struct FillPattern {
    int style;
    unsigned char rows[8];
};
extern const FillPattern fill_pattern_bitmaps[5];

// The pattern of a bitmap style (4, 5, 9, 10, 11), or null.
const FillPattern* fill_pattern_for(int style);

// Hatch kinds: the core's own numbering, the index of fill_hatch_cells;
// a backend that draws hatches itself maps them to its own.
enum FillHatch {
    hatch_horizontal = 0,
    hatch_vertical = 1,
    hatch_forward_diagonal = 2,
    hatch_backward_diagonal = 3,
    hatch_cross = 4,
    hatch_diagonal_cross = 5,
};

// Hatch of a hatched style (2, 3, 6, 7, 8), or -1.
int fill_hatch_for(int style);

#endif
