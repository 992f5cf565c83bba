// The one place where the core calls its rasteriser (core/raster/raster.h):
// each call holds the active page and hands it over as a raster::Surface.
#include "core/page_drawing.h"
#include "core/page_guard.h"
#include "core/raster/raster.h"

namespace {

raster::Surface surface_of(const PageMemory& page) {
    return raster::Surface{page.pixels, page.width, page.height, page.stride};
}

}  // namespace

bool core_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                    bool light_end, const int* extra_xy, int extra_count) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster::draw_line(surface_of(page.memory()), state, segment, x1, y1, x2, y2, light_end,
                      extra_xy, extra_count);
    return true;
}

bool core_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster::draw_points(surface_of(page.memory()), state, xy, count, shape);
    return true;
}

bool core_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                     int start_y, int end_x, int end_y, const int* lit_xy, int lit_count) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    const raster::Surface surface = surface_of(page.memory());
    raster::draw_curve(surface, state, shape, box, start_x, start_y, end_x, end_y);
    // The ends the core decided the curve lights, in the pen's colour.
    if (lit_count > 0)
        raster::draw_line(surface, state, false, 0, 0, 0, 0, false, lit_xy, lit_count);
    return true;
}

bool core_fill_bar(WindowState& state, const Box& area) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster::fill_bar(surface_of(page.memory()), state, area);
    return true;
}
