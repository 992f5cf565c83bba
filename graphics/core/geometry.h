// Pure geometry of the drawing calls: lines clipped to the page in 64-bit
// arithmetic, the areas shapes touch, arc angles and polygon clipping.
#ifndef GRAPHICS_CORE_GEOMETRY_H
#define GRAPHICS_CORE_GEOMETRY_H

#include <cstdint>
#include <vector>

#include "core/window_state.h"

// A rectangle in 64-bit coordinates, every edge included.
struct Bounds {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

// Pixels a pen of `thickness` reaches beyond the geometric line: the corner
// of a square end cap lies half the thickness times the square root of 2
// away, so three quarters of the thickness rounded up, plus one for rounding
// (thickness below 1 counts as 1).
int pen_reach(int thickness);

// Pixels a thick pen reaches beyond the corners of a polygon: a mitred join
// is at most 10 half-thicknesses long (the platform's default limit).
int join_reach(int thickness);

// The page's pixels in viewport coordinates (origin at viewport_left/top),
// grown by `margin` on every side.
Bounds page_bounds(const WindowState& state, std::int64_t margin);

// The area that a shape with every edge of `shape` included, grown by
// `reach`, touches on the page: right and bottom exclusive, in viewport
// coordinates, clamped to the page so that adding the viewport origin cannot
// overflow. Empty (left == right) when nothing of it is on the page.
Box touched_area(const WindowState& state, const Bounds& shape, int reach);

// Smallest bounds holding both corners, given in any order.
Bounds bounds_of(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// The steps of a line from (x1, y1) to (x2, y2) in major-axis pixels: step k
// is at x1 + round(k * dx / n), y1 + round(k * dy / n) with n = steps().
struct LineSteps {
    std::int64_t x1, y1, x2, y2;
    std::int64_t steps() const;
    void point(std::int64_t k, std::int64_t& x, std::int64_t& y) const;
};

// First and last step of `line` inside `bounds` (a step of slack either
// side); false when no step is inside.
bool visible_steps(const LineSteps& line, const Bounds& bounds, std::int64_t& first,
                   std::int64_t& last);

// The largest step <= `first` at which a dash cycle of `period` steps starts
// again, counted from `lead` (the cycle's first lit step); `lead` when
// `first` is before it. Drawing from there keeps the dash phase of the whole
// line.
std::int64_t cycle_start_at_or_before(std::int64_t first, int lead, int period);

// Arc angles: the counter-clockwise sweep from start_degrees to end_degrees.
// `start` is start_degrees reduced to 0..359. A difference of 360 or more
// either way sweeps the whole turn; otherwise both angles are reduced to
// 0..359 and the sweep runs counter-clockwise from start to end (so 350..10
// sweeps 20 degrees), and equal reduced angles sweep nothing.
struct ArcSweep {
    int start;
    int sweep;  // 0..360
};
ArcSweep arc_sweep(int start_degrees, int end_degrees);

// A point of a polygon or polyline in 64-bit coordinates.
struct Point64 {
    std::int64_t x;
    std::int64_t y;
};

// The closed polygon `points` clipped to `bounds` (each side in turn); the
// edges it gains run along the bounds. Empty when nothing is inside.
std::vector<Point64> clip_polygon(const std::vector<Point64>& points, const Bounds& bounds);

// The open polyline `points` cut into the runs that lie inside `bounds`:
// each run is a polyline whose inner joins are those of the original.
std::vector<std::vector<Point64>> clip_polyline(const std::vector<Point64>& points,
                                                const Bounds& bounds);

#endif
