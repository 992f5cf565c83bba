#include "core/raster/ellipse.h"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

using i64 = std::int64_t;

constexpr double two_pi = 6.28318530717958647692;

// Rounding of the values the rows are found from, inline (the library's
// floor is a call on some platforms): v + 0.5 is at least 0.
i64 round_half_up(double v) { return static_cast<i64>(v + 0.5); }

// `scale` * sqrt(1 - (t / over)^2), 0 beyond `over`.
double across(double scale, double t, double over) {
    if (over <= 0) return 0;
    const double q = t / over;
    return q >= 1 ? 0 : scale * std::sqrt(1 - q * q);
}

// The rows of `target`'s clip that the box top..bottom covers, and the
// sweep can reach (`reach` rows more for a thick pen).
bool clip_rows(const Target& target, const Sweep& sweep, i64 reach, i64 top, i64 bottom,
               int& first, int& end) {
    if (!sweep.whole) {
        // The sweep's rows are unbounded (INT64_MIN, INT64_MAX) on a side it
        // passes.
        if (sweep.first_row != INT64_MIN) top = (std::max)(top, sweep.first_row - reach);
        if (sweep.last_row != INT64_MAX) bottom = (std::min)(bottom, sweep.last_row + reach);
    }
    first = static_cast<int>((std::max)(top, i64{target.clip.top}));
    end = static_cast<int>((std::min)(bottom + 1, i64{target.clip.bottom}));
    return first < end;
}

// Quadrant row of page row y.
i64 quadrant_row(const Ellipse& e, i64 y) {
    return y <= e.top_y ? e.top_y - y : (y >= e.bottom_y ? y - e.bottom_y : 0);
}

// Where on row y, within left..right, the pixels lie on the inner side of
// one radial of the sweep (0: counter-clockwise of the start radial, 1:
// clockwise of the end radial): lo..hi, empty when lo > hi. The side is a
// half-line of the row; its end is found by arithmetic and settled by the
// same test Sweep::keeps makes.
void half_row(const Sweep& s, int radial, i64 y, i64 left, i64 right, i64& lo, i64& hi) {
    const double dy = s.cy - static_cast<double>(y);
    const auto holds = [&](i64 x) {
        const double dx = static_cast<double>(x) - s.cx;
        return radial == 0 ? s.start_x * dy - s.start_y * dx >= 0 : dx * s.end_y - dy * s.end_x >= 0;
    };
    const double a = radial == 0 ? -s.start_y : s.end_y;  // the test is a * dx + b >= 0
    const double b = radial == 0 ? s.start_x * dy : -s.end_x * dy;
    lo = left;
    hi = right;
    if (a == 0) {
        if (!holds(left)) lo = right + 1;
        return;
    }
    const double root = s.cx - b / a;
    // The root held to the row (a whole number of pixels beyond it either
    // way), then rounded to a column.
    const double near_root = (std::min)((std::max)(root, static_cast<double>(left - 1)),
                                        static_cast<double>(right + 1));
    const i64 towards_zero = static_cast<i64>(near_root);
    if (a > 0) {  // from the root rightwards
        i64 x = towards_zero + (static_cast<double>(towards_zero) < near_root);
        x = (std::min)((std::max)(x, left), right + 1);
        while (x > left && holds(x - 1)) --x;
        while (x <= right && !holds(x)) ++x;
        lo = x;
    } else {  // up to the root
        i64 x = towards_zero - (static_cast<double>(towards_zero) > near_root);
        x = (std::min)((std::max)(x, left - 1), right);
        while (x < right && holds(x + 1)) ++x;
        while (x >= left && !holds(x)) --x;
        hi = x;
    }
}

// The part of row y within left..right that a sweep keeps: up to two runs,
// lo1..hi1 and lo2..hi2 (a run is empty when its lo > hi). Found once per
// row for the row's widest span; the outline's and the fill's spans of the
// row are then cut by it alone.
struct RowCut {
    bool whole;
    i64 lo1, hi1, lo2, hi2;
};

RowCut row_cut(const Sweep& sweep, i64 y, i64 left, i64 right) {
    RowCut cut{sweep.whole, left, right, 1, 0};
    if (sweep.whole || left > right) return cut;
    i64 lo1, hi1, lo2, hi2;
    half_row(sweep, 0, y, left, right, lo1, hi1);
    half_row(sweep, 1, y, left, right, lo2, hi2);
    if (!sweep.reflex) {  // on the inner side of both radials
        cut.lo1 = (std::max)(lo1, lo2);
        cut.hi1 = (std::min)(hi1, hi2);
        return cut;
    }
    // Past half a turn: on the inner side of either.
    if (lo1 > hi1) {
        lo1 = lo2;
        hi1 = hi2;
        lo2 = 1;
        hi2 = 0;
    } else if (lo2 <= hi2 && lo2 <= hi1 + 1 && lo1 <= hi2 + 1) {
        lo1 = (std::min)(lo1, lo2);
        hi1 = (std::max)(hi1, hi2);
        lo2 = 1;
        hi2 = 0;
    }
    cut.lo1 = lo1;
    cut.hi1 = hi1;
    cut.lo2 = lo2;
    cut.hi2 = hi2;
    return cut;
}

// Draws left..right of row y (within the span `cut` was found for), cut to
// the target's clip and to `cut`.
template <typename Span>
void cut_span(const Target& target, const RowCut& cut, i64 y, i64 left, i64 right, Span span) {
    left = (std::max)(left, i64{target.clip.left});
    right = (std::min)(right, i64{target.clip.right} - 1);
    if (left > right) return;
    if (cut.whole) {
        span(y, left, right + 1);
        return;
    }
    const i64 lo1 = (std::max)(left, cut.lo1), hi1 = (std::min)(right, cut.hi1);
    if (lo1 <= hi1) span(y, lo1, hi1 + 1);
    const i64 lo2 = (std::max)(left, cut.lo2), hi2 = (std::min)(right, cut.hi2);
    if (lo2 <= hi2) span(y, lo2, hi2 + 1);
}

// The cut of row y for the pixels left..right, the clip applied first.
RowCut clipped_cut(const Target& target, const Sweep& sweep, i64 y, i64 left, i64 right) {
    return row_cut(sweep, y, (std::max)(left, i64{target.clip.left}),
                   (std::min)(right, i64{target.clip.right} - 1));
}

}  // namespace

Ellipse ellipse_in(i64 left, i64 top, i64 right, i64 bottom) {
    Ellipse e{};
    const i64 width = (std::max)(right - left, i64{1}), height = (std::max)(bottom - top, i64{1});
    e.a = (width - 1) / 2;
    e.b = (height - 1) / 2;
    e.left_x = left + e.a;
    e.right_x = left + width - 1 - e.a;
    e.top_y = top + e.b;
    e.bottom_y = top + height - 1 - e.b;
    e.cx = (static_cast<double>(left) + static_cast<double>(left + width - 1)) / 2;
    e.cy = (static_cast<double>(top) + static_cast<double>(top + height - 1)) / 2;
    e.ra = static_cast<double>(width - 1) / 2;
    e.rb = static_cast<double>(height - 1) / 2;
    return e;
}

i64 Ellipse::reach(i64 j) const {
    return round_half_up(across(static_cast<double>(a), static_cast<double>(j), static_cast<double>(b)));
}

void Ellipse::row_span(i64 j, i64& lo, i64& hi) const {
    // The row's own point, joined by the columns whose point falls in it.
    const i64 own = b == 0 ? a : reach(j);
    const double A = static_cast<double>(a), B = static_cast<double>(b), J = static_cast<double>(j);
    // (across is never negative: its whole part is its floor.)
    const i64 columns_hi = j == 0 ? a : static_cast<i64>(across(A, J - 0.5, B));
    const i64 columns_lo = J + 0.5 > B ? 0 : static_cast<i64>(across(A, J + 0.5, B)) + 1;
    lo = own;
    hi = own;
    if (columns_lo <= columns_hi) {
        lo = (std::min)(lo, columns_lo);
        hi = (std::max)(hi, columns_hi);
    }
}

void Sweep::prepare() {
    start_x = std::cos(start);
    start_y = std::sin(start);
    end_x = std::cos(start + sweep);
    end_y = std::sin(start + sweep);
    reflex = sweep > two_pi / 2;
}

bool Sweep::keeps(i64 x, i64 y) const {
    if (whole) return true;
    return holds(static_cast<double>(x) - cx, cy - static_cast<double>(y));
}

bool Sweep::holds(double dx, double dy) const {
    if (dx == 0 && dy == 0) return true;
    // Counter-clockwise of the start radial and clockwise of the end radial;
    // past half a turn, anything but clockwise of the start and
    // counter-clockwise of the end.
    const double after_start = start_x * dy - start_y * dx;
    const double before_end = dx * end_y - dy * end_x;
    if (!reflex) return after_start >= 0 && before_end >= 0;
    return after_start >= 0 || before_end >= 0;
}

void ellipse_outline(const Target& target, const Ellipse& e, std::uint32_t pixel,
                     const Sweep& sweep) {
    int first, end;
    if (!clip_rows(target, sweep, 0, e.top_y - e.b, e.bottom_y + e.b, first, end)) return;
    const Paint paint = solid_paint(pixel);
    const auto span = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        i64 lo, hi;
        e.row_span(quadrant_row(e, y), lo, hi);
        const RowCut cut = clipped_cut(target, sweep, y, e.left_x - hi, e.right_x + hi);
        cut_span(target, cut, y, e.left_x - hi, e.left_x - lo, span);
        cut_span(target, cut, y, e.right_x + lo, e.right_x + hi, span);
    }
}

void ellipse_interior(const Target& target, const Ellipse& e, const Paint& paint,
                      const Sweep& sweep) {
    int first, end;
    if (!clip_rows(target, sweep, 0, e.top_y - e.b, e.bottom_y + e.b, first, end)) return;
    const auto span = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        i64 lo, hi;
        e.row_span(quadrant_row(e, y), lo, hi);
        const RowCut cut = clipped_cut(target, sweep, y, e.left_x - hi, e.right_x + hi);
        cut_span(target, cut, y, e.left_x - hi, e.right_x + hi, span);
    }
}

void ellipse_filled(const Target& target, const Ellipse& e, const Paint& paint,
                    std::uint32_t pixel, const Sweep& sweep) {
    int first, end;
    if (!clip_rows(target, sweep, 0, e.top_y - e.b, e.bottom_y + e.b, first, end)) return;
    const Paint pen = solid_paint(pixel);
    const auto fill = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    const auto outline = [&](i64 y, i64 l, i64 r) {
        fill_span(target, pen, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        i64 lo, hi;
        e.row_span(quadrant_row(e, y), lo, hi);
        const RowCut cut = clipped_cut(target, sweep, y, e.left_x - hi, e.right_x + hi);
        cut_span(target, cut, y, e.left_x - hi, e.right_x + hi, fill);
        cut_span(target, cut, y, e.left_x - hi, e.left_x - lo, outline);
        cut_span(target, cut, y, e.right_x + lo, e.right_x + hi, outline);
    }
}

void ellipse_ring(const Target& target, const Ellipse& e, int width, std::uint32_t pixel,
                  const Sweep& sweep) {
    const double half = width / 2.0;
    const double outer_a = e.ra + half, outer_b = e.rb + half;
    const double inner_a = e.ra - half, inner_b = e.rb - half;
    int first, end;
    if (!clip_rows(target, sweep, width, static_cast<i64>(std::ceil(e.cy - outer_b)),
                   static_cast<i64>(std::floor(e.cy + outer_b)), first, end))
        return;
    const Paint paint = solid_paint(pixel);
    const auto span = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        const double dy = y - e.cy;
        const double outer = across(outer_a, std::fabs(dy), outer_b);
        if (std::fabs(dy) > outer_b) continue;
        const i64 left = static_cast<i64>(std::ceil(e.cx - outer));
        const i64 right = static_cast<i64>(std::floor(e.cx + outer));
        const RowCut cut = clipped_cut(target, sweep, y, left, right);
        if (inner_a > 0 && inner_b > 0 && std::fabs(dy) < inner_b) {
            const double inner = across(inner_a, std::fabs(dy), inner_b);
            cut_span(target, cut, y, left, static_cast<i64>(std::floor(e.cx - inner)), span);
            cut_span(target, cut, y, static_cast<i64>(std::ceil(e.cx + inner)), right, span);
        } else {
            cut_span(target, cut, y, left, right, span);
        }
    }
}

}  // namespace raster
