// The ellipse inside a box: its one-pixel outline row by row, its interior
// and the ring a thick pen draws, each optionally cut to an angular sweep.
#ifndef GRAPHICS_CORE_RASTER_ELLIPSE_H
#define GRAPHICS_CORE_RASTER_ELLIPSE_H

#include <cstdint>
#include <climits>

#include "core/raster/paint.h"

namespace raster {

// The ellipse of the box left..right-1 by top..bottom-1 (page coordinates).
// Its left half is centred on column left_x and its right half on right_x
// (the same column for an odd width, neighbours for an even one); so for
// top_y and bottom_y.
struct Ellipse {
    std::int64_t left_x, right_x, top_y, bottom_y;
    std::int64_t a, b;    // whole pixels from a half's centre to the box's edge
    double cx, cy;        // the box's centre
    double ra, rb;        // the semi-axes through pixel centres

    // Outline pixels of quadrant row j (0..b, counted away from the centre
    // rows) lie from lo to hi pixels away from the half's centre column.
    void row_span(std::int64_t j, std::int64_t& lo, std::int64_t& hi) const;
    // The outline's outermost pixel of row j, from the centre column.
    std::int64_t reach(std::int64_t j) const;
};

Ellipse ellipse_in(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

// Which pixels of a curve are kept: all, or those whose direction from the
// centre lies in the counter-clockwise sweep from `start` to `start + sweep`
// (radians, y up).
struct Sweep {
    bool whole;
    double cx, cy;
    double start;
    double sweep;
    bool keeps(std::int64_t x, std::int64_t y) const;
    // The radials' directions, and whether the sweep is more than half a turn.
    void prepare();
    double start_x = 1, start_y = 0, end_x = 1, end_y = 0;
    bool reflex = false;
    // Whether the direction (dx, dy) (y up) lies in the sweep.
    bool holds(double dx, double dy) const;
    // The page rows the swept part can reach; every row for a whole curve.
    std::int64_t first_row = INT64_MIN;
    std::int64_t last_row = INT64_MAX;
};

void ellipse_outline(const Target& target, const Ellipse& e, std::uint32_t pixel,
                     const Sweep& sweep);
void ellipse_interior(const Target& target, const Ellipse& e, const Paint& paint,
                      const Sweep& sweep);
// The interior and then the one-pixel outline, row by row in one pass.
void ellipse_filled(const Target& target, const Ellipse& e, const Paint& paint,
                    std::uint32_t pixel, const Sweep& sweep);
void ellipse_ring(const Target& target, const Ellipse& e, int width, std::uint32_t pixel,
                  const Sweep& sweep);

}  // namespace raster

#endif
