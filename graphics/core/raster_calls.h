// The one place where the core calls its rasteriser (core/raster/raster.h):
// the core_ drawing calls of core/page_drawing.h hold the active page and
// hand it over as a raster::Surface to these, which draw on it with the
// record's drawing operation. Calls that can draw a pixel twice draw through
// raster::DrawnOnce when the operation is not copy. Same meaning and
// arguments as the seam's entries (core/backend.h) after the leading page.
#ifndef GRAPHICS_CORE_RASTER_CALLS_H
#define GRAPHICS_CORE_RASTER_CALLS_H

#include "core/backend.h"
#include "core/raster/surface.h"
#include "core/raster/target.h"

namespace raster_calls {

// The page pixels, inside the record's clip, that a drawing through the
// viewport points `xy` (`count` pairs) and the box `box` (if any) can reach
// with the record's pen.
raster::Rect reach_of(const raster::Surface& page, const WindowState& state, const int* xy,
                      int count, const Box* box);

// True when the points lie on one row or one column: a one-pixel outline
// through them goes back over itself.
bool on_one_line(const int* xy, int count);

void draw_line(const raster::Surface& page, const WindowState& state, bool segment, int x1,
               int y1, int x2, int y2, bool light_end, const int* extra_xy, int extra_count);
void draw_points(const raster::Surface& page, const WindowState& state, const int* xy, int count,
                 PointsShape shape);
void draw_curve(const raster::Surface& page, const WindowState& state, CurveShape shape,
                const Box& box, int start_x, int start_y, int end_x, int end_y,
                const int* lit_xy, int lit_count);
void fill_bar(const raster::Surface& page, const WindowState& state, const Box& area);

}  // namespace raster_calls

#endif
