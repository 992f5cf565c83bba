// The record's pen as the rasteriser draws with it.
#ifndef GRAPHICS_CORE_RASTER_PEN_H
#define GRAPHICS_CORE_RASTER_PEN_H

#include <cstdint>

#include "core/line_style.h"
#include "core/window_state.h"

namespace raster {

struct Pen {
    std::uint32_t pixel;
    int width;          // 1 for one-pixel lines
    bool draws;         // false: a one-pixel pattern that lights nothing
    bool dashed;
    PixelDashes steps;  // one-pixel lines: lit steps, the cycle started at steps.lead
    DashRecord record;  // thick lines: on and off lengths along the line
    bool thick() const { return width > 1; }
    // True for the one-pixel solid pen, which the seam's polylines light to
    // their last point.
    bool thin_solid() const { return !thick() && draws && !dashed; }
};

// The record's pen: line colour, style, pattern and thickness, or the white
// one-pixel pen after a reset.
Pen pen_of(const WindowState& state);

}  // namespace raster

#endif
