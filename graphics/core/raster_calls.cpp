// The one place where the core calls its rasteriser (core/raster/raster.h):
// each call holds the active page and hands it over as a raster::Surface.
// Until the rasteriser is in the tree, the calls hold the page and draw
// nothing (core_draws_pages() is false), so that a backend without drawing
// entries builds and its page work (pixels, images, clears, files) runs.
#include "core/page_drawing.h"
#include "core/page_guard.h"

#if defined(__has_include)
#if __has_include("core/raster/raster.h")
#include "core/raster/raster.h"
#define GRAPHICS_CORE_RASTER 1
#endif
#endif

namespace {

#ifdef GRAPHICS_CORE_RASTER
raster::Surface surface_of(const PageMemory& page) {
    return raster::Surface{page.pixels, page.width, page.height, page.stride};
}
#endif

}  // namespace

bool core_draws_pages() {
#ifdef GRAPHICS_CORE_RASTER
    return true;
#else
    return false;
#endif
}

bool core_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                    bool light_end, const int* extra_xy, int extra_count) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
#ifdef GRAPHICS_CORE_RASTER
    static_cast<void>(raster::draw_line(surface_of(page.memory()), state, segment, x1,
                                                 y1, x2, y2, light_end, extra_xy, extra_count));
#else
    static_cast<void>(segment), static_cast<void>(x1), static_cast<void>(y1);
    static_cast<void>(x2), static_cast<void>(y2), static_cast<void>(light_end);
    static_cast<void>(extra_xy), static_cast<void>(extra_count);
#endif
    return true;
}

bool core_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
#ifdef GRAPHICS_CORE_RASTER
    static_cast<void>(raster::draw_points(surface_of(page.memory()), state, xy, count,
                                                   shape));
#else
    static_cast<void>(xy), static_cast<void>(count), static_cast<void>(shape);
#endif
    return true;
}

bool core_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                     int start_y, int end_x, int end_y) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
#ifdef GRAPHICS_CORE_RASTER
    static_cast<void>(raster::draw_curve(surface_of(page.memory()), state, shape, box,
                                                  start_x, start_y, end_x, end_y));
#else
    static_cast<void>(shape), static_cast<void>(box), static_cast<void>(start_x);
    static_cast<void>(start_y), static_cast<void>(end_x), static_cast<void>(end_y);
#endif
    return true;
}

bool core_fill_bar(WindowState& state, const Box& area) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
#ifdef GRAPHICS_CORE_RASTER
    static_cast<void>(raster::fill_bar(surface_of(page.memory()), state, area));
#else
    static_cast<void>(area);
#endif
    return true;
}
