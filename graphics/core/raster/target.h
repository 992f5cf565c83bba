// Where a drawing call lands: the page, the rectangle it may touch (the page
// cut to the record's clip rectangle) and the viewport origin that turns the
// call's coordinates into page pixels.
#ifndef GRAPHICS_CORE_RASTER_TARGET_H
#define GRAPHICS_CORE_RASTER_TARGET_H

#include <cstdint>

#include "core/raster/combine.h"
#include "core/raster/surface.h"
#include "core/window_state.h"

namespace raster {

// Page pixels, right and bottom exclusive.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
    bool empty() const { return left >= right || top >= bottom; }
    bool holds(std::int64_t x, std::int64_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

struct Target {
    const Surface& page;
    Rect clip;
    std::int64_t origin_x;  // added to viewport coordinates
    std::int64_t origin_y;
    std::uint32_t* row(int y) const {
        return page.pixels + static_cast<std::ptrdiff_t>(y) * page.stride;
    }
    // Draws one pixel given in page coordinates when it is inside the clip.
    void put(std::int64_t x, std::int64_t y, std::uint32_t pixel) const {
        if (!clip.holds(x, y)) return;
        std::uint32_t& at = row(static_cast<int>(y))[x];
        at = combine(page.operation, at, pixel);
    }
};

// The target of a drawing call on `page` with the record's viewport.
Target target_of(const Surface& page, const WindowState& state);

// The whole page, unclipped, with no origin: for page clears.
Target whole_page(const Surface& page);

// A colour value (0x00BBGGRR) as a page pixel (0x00RRGGBB).
inline std::uint32_t pixel_of(Rgb color) {
    return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

}  // namespace raster

#endif
