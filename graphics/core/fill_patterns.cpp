// Which fill styles are hatched or bitmap patterns, and the bitmaps.
#include "core/fill_style.h"

// Entries are looked up by their style field, not by their position, so their order does not
// matter.
const FillPattern fill_pattern_bitmaps[5] = {
    {4, {0x1F, 0x3E, 0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F}},
    {5, {0xF8, 0x7C, 0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1}},
    {9, {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC}},
    {10, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {11, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
};

// Searches the five entries in turn; null for every other style, the solid and hatched ones
// included.
const FillPattern* fill_pattern_for(int style) {
    for (const FillPattern& pattern : fill_pattern_bitmaps)
        if (pattern.style == style) return &pattern;
    return nullptr;
}

// Maps the five hatched style numbers to FillHatch kinds, and every other style to -1.
int fill_hatch_for(int style) {
    switch (style) {
    case 2: return hatch_horizontal;
    case 3: return hatch_backward_diagonal;
    case 6: return hatch_forward_diagonal;
    case 7: return hatch_cross;
    case 8: return hatch_diagonal_cross;
    default: return -1;
    }
}
