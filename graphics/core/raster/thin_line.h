// One-pixel lines: the pixels of each step along the longer axis, from the
// first point up to but not including the last.
#ifndef GRAPHICS_CORE_RASTER_THIN_LINE_H
#define GRAPHICS_CORE_RASTER_THIN_LINE_H

#include <cstdint>

#include "core/line_style.h"
#include "core/raster/target.h"

namespace raster {

// Draws steps 0..n-1 of the line from (x1, y1) to (x2, y2) (page
// coordinates) in `pixel`, where n is the number of steps (the longer axis's
// extent). With `dashes`, step k is lit when dashes->lit_at(phase + k).
// Only the steps inside the clip are visited. Returns n.
std::int64_t thin_line(const Target& target, std::uint32_t pixel, std::int64_t x1,
                       std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       const PixelDashes* dashes, std::int64_t phase);

// Where step k of that line falls.
void thin_line_point(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::int64_t k, std::int64_t& x, std::int64_t& y);

}  // namespace raster

#endif
