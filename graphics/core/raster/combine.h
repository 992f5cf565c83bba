// A drawn pixel combined with the page's pixel by the drawing operation.
#ifndef GRAPHICS_CORE_RASTER_COMBINE_H
#define GRAPHICS_CORE_RASTER_COMBINE_H

#include <cstdint>

#include "core/window_state.h"

namespace raster {

// The page's pixel `page` after drawing `pixel` (0x00RRGGBB) on it. Like
// put_image, every operation leaves the unused top byte 0.
inline std::uint32_t combine(DrawOperation operation, std::uint32_t page, std::uint32_t pixel) {
    switch (operation) {
    case DrawOperation::copy: return pixel;
    case DrawOperation::xor_with: return (page ^ pixel) & 0x00FFFFFFu;
    case DrawOperation::or_with: return (page | pixel) & 0x00FFFFFFu;
    case DrawOperation::and_with: return page & pixel;
    case DrawOperation::not_copy: return ~pixel & 0x00FFFFFFu;
    }
    return pixel;
}

}  // namespace raster

#endif
