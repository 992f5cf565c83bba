// A drawn pixel combined with the page's pixel by the drawing operation.
#ifndef GRAPHICS_CORE_RASTER_COMBINE_H
#define GRAPHICS_CORE_RASTER_COMBINE_H

#include <cstdint>

#include "core/window_state.h"

namespace raster {

// The page's pixel `page` after drawing `pixel` (0x00RRGGBB) on it. The
// unused top byte of the page's pixel is kept by every operation but copy.
inline std::uint32_t combine(DrawOperation operation, std::uint32_t page, std::uint32_t pixel) {
    switch (operation) {
    case DrawOperation::copy: return pixel;
    case DrawOperation::xor_with: return page ^ pixel;
    case DrawOperation::or_with: return page | pixel;
    case DrawOperation::and_with: return page & (pixel | 0xFF000000u);
    case DrawOperation::not_copy: return (page & 0xFF000000u) | (~pixel & 0x00FFFFFFu);
    }
    return pixel;
}

}  // namespace raster

#endif
