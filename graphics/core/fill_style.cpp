#include "core/fill_style.h"

#include "core/colors.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "graphics.h"

void set_fill_style(int style, int color) {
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
