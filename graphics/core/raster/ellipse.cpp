#include "core/raster/ellipse.h"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

using i64 = std::int64_t;

constexpr double two_pi = 6.28318530717958647692;

i64 round_half_up(double v) { return static_cast<i64>(std::floor(v + 0.5)); }

// `scale` * sqrt(1 - (t / over)^2), 0 beyond `over`.
double across(double scale, double t, double over) {
    if (over <= 0) return 0;
    const double q = t / over;
    return q >= 1 ? 0 : scale * std::sqrt(1 - q * q);
}

// The rows of `target`'s clip that the box top..bottom covers.
bool clip_rows(const Target& target, i64 top, i64 bottom, int& first, int& end) {
    first = static_cast<int>((std::max)(top, i64{target.clip.top}));
    end = static_cast<int>((std::min)(bottom + 1, i64{target.clip.bottom}));
    return first < end;
}

// Quadrant row of page row y.
i64 quadrant_row(const Ellipse& e, i64 y) {
    return y <= e.top_y ? e.top_y - y : (y >= e.bottom_y ? y - e.bottom_y : 0);
}

// Draws left..right of row y, pixel by pixel through the sweep when it cuts.
template <typename Span>
void cut_span(const Target& target, const Sweep& sweep, i64 y, i64 left, i64 right, Span span) {
    left = (std::max)(left, i64{target.clip.left});
    right = (std::min)(right, i64{target.clip.right} - 1);
    if (left > right) return;
    if (sweep.whole) {
        span(y, left, right + 1);
        return;
    }
    i64 run = -1;
    for (i64 x = left; x <= right + 1; ++x) {
        const bool kept = x <= right && sweep.keeps(x, y);
        if (kept && run < 0) run = x;
        if (!kept && run >= 0) {
            span(y, run, x);
            run = -1;
        }
    }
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
    const i64 columns_hi = j == 0 ? a : static_cast<i64>(std::floor(across(A, J - 0.5, B)));
    const i64 columns_lo = J + 0.5 > B ? 0 : static_cast<i64>(std::floor(across(A, J + 0.5, B))) + 1;
    lo = own;
    hi = own;
    if (columns_lo <= columns_hi) {
        lo = (std::min)(lo, columns_lo);
        hi = (std::max)(hi, columns_hi);
    }
}

bool Sweep::keeps(i64 x, i64 y) const {
    if (whole) return true;
    const double dx = static_cast<double>(x) - cx, dy = cy - static_cast<double>(y);
    if (dx == 0 && dy == 0) return true;
    double d = std::atan2(dy, dx) - start;
    while (d < 0) d += two_pi;
    while (d >= two_pi) d -= two_pi;
    return d <= sweep;
}

void ellipse_outline(const Target& target, const Ellipse& e, std::uint32_t pixel,
                     const Sweep& sweep) {
    int first, end;
    if (!clip_rows(target, e.top_y - e.b, e.bottom_y + e.b, first, end)) return;
    const Paint paint = solid_paint(pixel);
    const auto span = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        i64 lo, hi;
        e.row_span(quadrant_row(e, y), lo, hi);
        cut_span(target, sweep, y, e.left_x - hi, e.left_x - lo, span);
        cut_span(target, sweep, y, e.right_x + lo, e.right_x + hi, span);
    }
}

void ellipse_interior(const Target& target, const Ellipse& e, const Paint& paint,
                      const Sweep& sweep) {
    int first, end;
    if (!clip_rows(target, e.top_y - e.b, e.bottom_y + e.b, first, end)) return;
    const auto span = [&](i64 y, i64 l, i64 r) {
        fill_span(target, paint, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
    };
    for (int y = first; y < end; ++y) {
        i64 lo, hi;
        e.row_span(quadrant_row(e, y), lo, hi);
        cut_span(target, sweep, y, e.left_x - hi, e.right_x + hi, span);
    }
}

void ellipse_ring(const Target& target, const Ellipse& e, int width, std::uint32_t pixel,
                  const Sweep& sweep) {
    const double half = width / 2.0;
    const double outer_a = e.ra + half, outer_b = e.rb + half;
    const double inner_a = e.ra - half, inner_b = e.rb - half;
    int first, end;
    if (!clip_rows(target, static_cast<i64>(std::ceil(e.cy - outer_b)),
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
        if (inner_a > 0 && inner_b > 0 && std::fabs(dy) < inner_b) {
            const double inner = across(inner_a, std::fabs(dy), inner_b);
            cut_span(target, sweep, y, left, static_cast<i64>(std::floor(e.cx - inner)), span);
            cut_span(target, sweep, y, static_cast<i64>(std::ceil(e.cx + inner)), right, span);
        } else {
            cut_span(target, sweep, y, left, right, span);
        }
    }
}

}  // namespace raster
