#include "core/raster/curve_dashes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/raster/wide_line.h"

namespace raster {

namespace {

using i64 = std::int64_t;

// Calls visit(x, y) for the outline's pixels in path order: counter-clockwise
// (y up) from the right end of the upper centre row, each pixel once.
template <typename Visit>
void walk_outline(const Ellipse& e, Visit visit) {
    const bool one_column = e.left_x == e.right_x;
    const bool one_row = e.top_y == e.bottom_y;
    i64 lo, hi;
    // Upper right: up the rows, each from its right end leftwards.
    for (i64 j = 0; j <= e.b; ++j) {
        e.row_span(j, lo, hi);
        for (i64 k = hi; k >= lo; --k) visit(e.right_x + k, e.top_y - j);
    }
    // Upper left: down the rows, each leftwards.
    for (i64 j = e.b; j >= 0; --j) {
        e.row_span(j, lo, hi);
        for (i64 k = lo; k <= hi; ++k)
            if (k > 0 || !one_column) visit(e.left_x - k, e.top_y - j);
    }
    // Lower left: down the rows, each rightwards.
    for (i64 j = one_row ? 1 : 0; j <= e.b; ++j) {
        e.row_span(j, lo, hi);
        for (i64 k = hi; k >= lo; --k) visit(e.left_x - k, e.bottom_y + j);
    }
    // Lower right: up the rows, each rightwards.
    for (i64 j = e.b; j >= (one_row ? 1 : 0); --j) {
        e.row_span(j, lo, hi);
        for (i64 k = lo; k <= hi; ++k)
            if (k > 0 || !one_column) visit(e.right_x + k, e.bottom_y + j);
    }
}

// Beyond this many rows or columns (far past any radius the public calls
// pass) a dashed curve is drawn solid: stepping the cycle would visit every
// pixel of the outline.
constexpr i64 largest_dashed_reach = i64{1} << 20;

}  // namespace

i64 dashed_outline(const Target& target, const Ellipse& e, std::uint32_t pixel,
                   const Sweep& sweep, const PixelDashes& dashes) {
    if (e.a > largest_dashed_reach || e.b > largest_dashed_reach) {
        ellipse_outline(target, e, pixel, sweep);
        return 0;
    }
    if (sweep.whole) {
        i64 index = 0;
        walk_outline(e, [&](i64 x, i64 y) {
            if (dashes.lit_at(dashes.lead + index)) target.put(x, y, pixel);
            ++index;
        });
        return index;
    }
    // An arc's cycle starts on its first pixel: the kept pixel after one that
    // is not (the run of kept pixels may wrap over the path's start), or the
    // path's first when there is none such.
    i64 total = 0, first = -1;
    bool previous = false;
    walk_outline(e, [&](i64 x, i64 y) {
        const bool kept = sweep.keeps(x, y);
        if (kept && !previous && total > 0 && first < 0) first = total;
        previous = kept;
        ++total;
    });
    if (first < 0) first = 0;
    i64 index = 0, kept = 0;
    walk_outline(e, [&](i64 x, i64 y) {
        if (sweep.keeps(x, y)) {
            if (dashes.lit_at(dashes.lead + (index - first + total) % total)) target.put(x, y, pixel);
            ++kept;
        }
        ++index;
    });
    return kept;
}

void dashed_ring(const Target& target, const Ellipse& e, int width, std::uint32_t pixel,
                 double start, double sweep, bool pie, const DashRecord& record) {
    // The curve through the pixel centres of its widest points, as chords
    // about a pixel long; at most `most_chords` (past a radius of about
    // 10,000 the chords grow: six pixels long at the largest radius the
    // public calls pass, a thousandth of a pixel off the curve). The
    // radials' directions are turned into the curve's own angles, so its
    // ends lie on them.
    constexpr double most_chords = 1 << 16;
    const auto along = [&](double direction) {
        return std::atan2(e.ra * std::sin(direction), e.rb * std::cos(direction));
    };
    const double from = along(start);
    double to = along(start + sweep);
    while (to <= from) to += 2 * 3.14159265358979323846;
    if (sweep >= 2 * 3.14159265358979323846) to = from + sweep;
    const double length = (to - from) * (std::max)(e.ra, e.rb);
    const std::size_t chords = static_cast<std::size_t>(
        (std::min)((std::max)(std::ceil(length), 8.0), most_chords));
    std::vector<PointF> points(chords + (pie ? 3 : 1));
    for (std::size_t i = 0; i <= chords; ++i) {
        const double angle = from + (to - from) * static_cast<double>(i) / static_cast<double>(chords);
        points[i] = PointF{e.cx + e.ra * std::cos(angle), e.cy - e.rb * std::sin(angle)};
    }
    if (pie) {
        points[chords + 1] = PointF{std::floor(e.cx), std::floor(e.cy)};
        points[chords + 2] = points[0];
    }
    wide_dashed_curve(target, pixel, width, points.data(), points.size(), record);
}

}  // namespace raster
