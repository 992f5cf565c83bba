// The area a flood fill covers, found on a copy of the page's pixels.
#ifndef GRAPHICS_CORE_FLOOD_FILL_H
#define GRAPHICS_CORE_FLOOD_FILL_H

#include <cstdint>
#include <vector>

#include "core/window_state.h"

// One row's run of pixels to fill: left..right-1 on row y.
struct FillSpan {
    int y;
    int left;
    int right;
};

// The pixels 4-connected to (x, y) that are not `border` (compared in their
// low 24 bits), within `limit` (right and bottom exclusive, inside the
// width x height pixels, rows top to bottom, `stride` pixels apart). Works with an explicit stack
// and one byte per pixel, never recursion. Returns false when that memory
// cannot be had; `spans` is empty when (x, y) is outside `limit` or a border
// pixel.
bool flood_fill_spans(const std::uint32_t* pixels, int width, int height, int stride,
                      const Box& limit, int x, int y, std::uint32_t border, std::vector<FillSpan>& spans);

#endif
