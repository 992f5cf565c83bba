// Dashed ellipses and arcs: one-pixel pens step their dash cycle along the
// outline's pixels, thick pens lay their dashes along the curve's length.
#ifndef GRAPHICS_CORE_RASTER_CURVE_DASHES_H
#define GRAPHICS_CORE_RASTER_CURVE_DASHES_H

#include <cstdint>

#include "core/line_style.h"
#include "core/raster/ellipse.h"

namespace raster {

// The one-pixel outline of `e` (cut to `sweep`) with every pixel one step of
// `dashes`: counter-clockwise from the pixel at 0 degrees for a whole
// ellipse, from the sweep's first pixel for an arc, the cycle starting at
// dashes.lead there. Returns the steps taken along the kept pixels.
std::int64_t dashed_outline(const Target& target, const Ellipse& e, std::uint32_t pixel,
                    const Sweep& sweep, const PixelDashes& dashes);

// The ring of a pen `width` pixels wide along `e` from `start` radians
// (y up), `sweep` radians counter-clockwise (a whole turn from 0 for an
// ellipse), with the on-lengths of `record` laid along the curve from its
// start, each with square caps; `pie`: on along the radii to the centre and
// back to the start.
void dashed_ring(const Target& target, const Ellipse& e, int width, std::uint32_t pixel,
                 double start, double sweep, bool pie, const DashRecord& record);

}  // namespace raster

#endif
