// Lines thicker than a pixel: each segment a rectangle as wide as the pen,
// square caps half the thickness long at open ends, mitred joins (bevelled
// past a mitre ten thicknesses long), dashes along the length.
#ifndef GRAPHICS_CORE_RASTER_WIDE_LINE_H
#define GRAPHICS_CORE_RASTER_WIDE_LINE_H

#include <cstddef>
#include <cstdint>

#include "core/line_style.h"
#include "core/raster/paint.h"
#include "core/raster/polygon_fill.h"  // PointF

namespace raster {

struct Point {
    std::int64_t x;
    std::int64_t y;
};

// Draws the path through `points` (page coordinates) with a pen `width`
// pixels wide in `pixel`: open with square caps, or `closed` with every
// corner joined. With `dashes`, the on-lengths of the record are drawn, each
// with square caps, from the first point on.
void wide_path(const Target& target, std::uint32_t pixel, int width, const Point* points,
               std::size_t count, bool closed, const DashRecord* dashes);

// The open path through `points` (page coordinates, fractions allowed: a
// curve's chords) with the on-lengths of `dashes` from its first point, each
// with square caps.
void wide_dashed_curve(const Target& target, std::uint32_t pixel, int width,
                       const PointF* points, std::size_t count, const DashRecord& dashes);

// A thick pen's point: a square of `width` pixels with its top-left pixel at
// (x - width / 2, y - width / 2).
void wide_point(const Target& target, std::uint32_t pixel, int width, std::int64_t x,
                std::int64_t y);

}  // namespace raster

#endif
