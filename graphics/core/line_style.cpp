#include "core/line_style.h"

#include "core/colors.h"
#include "core/errors.h"
#include "core/library_state.h"
#include "graphics.h"

void set_line_style(int style, int pattern, int thickness) {
    WindowState& state = *current_window_state(nullptr);
    if (style < 0 || style > user_line_style) {
        // No dash record exists for it: the pens stay as they are.
        record_error(state, error_code::bad_argument);
        return;
    }
    state.line_style = style;
    state.line_pattern = pattern;
    state.line_thickness = thickness;
    // The pen is made again in the drawing colour as it resolves now.
    state.line_rgb = resolve_color(state.draw_color);
    state.stock_pen = false;
    ++state.stamps.pen;
}
