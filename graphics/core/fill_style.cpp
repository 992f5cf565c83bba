#include "core/fill_style.h"

#include "core/colors.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

const FillPattern fill_pattern_bitmaps[5] = {
    {4, {0x1F, 0x3E, 0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F}},
    {5, {0xF8, 0x7C, 0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1}},
    {9, {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC}},
    {10, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {11, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
};

const FillPattern* fill_pattern_for(int style) {
    for (const FillPattern& pattern : fill_pattern_bitmaps)
        if (pattern.style == style) return &pattern;
    return nullptr;
}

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

void set_fill_style(int style, int color) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const unsigned kind = static_cast<unsigned>(style);
    if (kind >= static_cast<unsigned>(fill_style_count)) {
        if (style != fill_style_unchanged) record_error(state, error_code::bad_argument);
        return;
    }
    state.fill_style = style;
    // Kept as given and resolved once, now: a packed value whose low 24 bits
    // are 0..15 stays that packed colour.
    state.fill_color = color;
    state.fill_rgb = resolve_color(color);
    // Style 0 fills in the background colour of this moment.
    state.fill_background_rgb = resolve_color(state.background_color);
    state.stock_brush = false;
    ++state.stamps.brush;
}
