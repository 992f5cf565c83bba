// Polygons filled by the even-odd rule.
#ifndef GRAPHICS_CORE_RASTER_POLYGON_FILL_H
#define GRAPHICS_CORE_RASTER_POLYGON_FILL_H

#include <cstddef>

#include "core/raster/paint.h"

namespace raster {

struct PointF {
    double x;
    double y;
};

// Fills the closed polygon `points` (page coordinates) by the even-odd rule:
// pixel (x, y) is filled when the point (x, y) is inside, a point on a left
// or top edge counting as inside and one on a right or bottom edge as
// outside. Only the rows and columns inside the clip are visited; working
// memory grows with `count` only.
void fill_polygon(const Target& target, const Paint& paint, const PointF* points,
                  std::size_t count);

}  // namespace raster

#endif
