// A block of page memory the rasteriser draws into.
#ifndef GRAPHICS_CORE_RASTER_SURFACE_H
#define GRAPHICS_CORE_RASTER_SURFACE_H

#include <cstdint>

#include "core/window_state.h"  // DrawOperation

namespace raster {

// 32-bit pixels as the pages hold them: rows top-down, each pixel 0x00RRGGBB
// (bytes B, G, R, unused in memory). `stride` counts pixels per row.
// Every pixel drawn is combined with the page's by `operation`.
struct Surface {
    std::uint32_t* pixels;
    int width;
    int height;
    int stride;
    DrawOperation operation = DrawOperation::copy;
};

}  // namespace raster

#endif
