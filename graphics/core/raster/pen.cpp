/*
 * Builds the rasteriser's Pen from a window state: white and one pixel wide after a reset,
 * otherwise the line colour and thickness, with dashes from the style and pattern.
 */
#include "core/raster/pen.h"

#include "core/raster/target.h"

namespace raster {

Pen pen_of(const WindowState& state) {
    Pen pen{};
    pen.draws = true;
    pen.width = 1;
    if (state.stock_pen) {
        pen.pixel = 0xFFFFFF;
        return pen;
    }
    pen.pixel = pixel_of(state.line_rgb);
    pen.width = state.line_thickness > 1 ? state.line_thickness : 1;
    // With no pixel dashes for the style, the pen stays solid.
    if (!pixel_dashes_for(state.line_style, state.line_pattern, pen.steps)) return pen;
    if (pen.steps.solid()) return pen;
    if (!pen.thick()) {
        // A thin pattern with no lit steps draws nothing at all.
        pen.draws = !pen.steps.none();
        pen.dashed = pen.draws;
        return pen;
    }
    // A thick pen whose dash record is not found draws solid.
    pen.dashed = dash_record_for(state.line_style, state.line_pattern, pen.record);
    return pen;
}

}  // namespace raster
