// The core's own rasteriser: the drawing functions of the seam, drawing into
// page memory with the pixel rules the library documents. Each has the
// meaning and arguments of its platform_ counterpart in platform/platform.h
// after the leading page; none takes a lock or calls the platform.
//
// Coordinates are viewport coordinates, as the seam gets them: the record's
// viewport origin and clip rectangle are applied here, and anything off the
// page is dropped, whatever the int values.
#ifndef GRAPHICS_CORE_RASTER_RASTER_H
#define GRAPHICS_CORE_RASTER_RASTER_H

#include "core/raster/surface.h"
#include "core/window_state.h"

// The shapes of the seam's point and curve calls (defined with the seam's
// declarations; int-based, so declared here without their values).
enum class PointsShape;
enum class CurveShape;

namespace raster {

void draw_line(const Surface& page, const WindowState& state, bool segment, int x1, int y1,
               int x2, int y2, bool light_end, const int* extra_xy, int extra_count);

void draw_points(const Surface& page, const WindowState& state, const int* xy, int count,
                 PointsShape shape);

void draw_curve(const Surface& page, const WindowState& state, CurveShape shape, const Box& box,
                int start_x, int start_y, int end_x, int end_y);

void fill_bar(const Surface& page, const WindowState& state, const Box& area);

// `area` in page coordinates, right and bottom exclusive; null: the whole page.
void clear_page(const Surface& page, const WindowState& state, const Box* area);

}  // namespace raster

#endif
