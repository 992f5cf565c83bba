// What fills a span: one colour, or an 8 x 8 cell of two colours laid from
// the page's top-left pixel (hatches and bitmap patterns).
#ifndef GRAPHICS_CORE_RASTER_PAINT_H
#define GRAPHICS_CORE_RASTER_PAINT_H

#include <cstdint>

#include "core/raster/target.h"
#include "core/window_state.h"

namespace raster {

struct Paint {
    bool solid;
    std::uint32_t fore;       // the colour, or the cell's 1-bits
    std::uint32_t back;       // the cell's 0-bits
    unsigned char cell[8];    // top row first, most significant bit leftmost
};

inline Paint solid_paint(std::uint32_t pixel) { return Paint{true, pixel, pixel, {}}; }

// The record's fill: the fill style in the fill colour; hatch gaps and the
// patterns' 1-bits in the background colour (the pages are opaque); style 0
// in the background colour the style was set with; white after a reset.
Paint fill_paint(const WindowState& state);

// The fills below combine each pixel with the page's by the page's drawing
// operation (Surface::operation).

// Fills page pixels left..right-1 of row y; the caller has clipped them.
void fill_span(const Target& target, const Paint& paint, int y, int left, int right);

// Fills rows top..bottom-1, columns left..right-1 (page coordinates, any
// values), cut to the target's clip.
void fill_rows(const Target& target, const Paint& paint, std::int64_t top, std::int64_t bottom,
               std::int64_t left, std::int64_t right);

// Fills the part of the span left..right-1 of row y (page coordinates, any
// values) that is inside the target's clip.
void fill_clipped_span(const Target& target, const Paint& paint, std::int64_t y,
                       std::int64_t left, std::int64_t right);

}  // namespace raster

#endif
