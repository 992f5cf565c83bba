#include "core/raster/thin_line.h"

#include <algorithm>

#include "core/raster/exact_math.h"

namespace raster {

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

// A line as steps along its major axis: step k moves the major coordinate by
// k and the minor one by off(k) = k * m / n rounded to the nearest, a tie
// rounding towards the first point when `bias` is 1 and away from it when 0.
struct Steps {
    i64 n;      // steps (the major extent)
    i64 m;      // the minor extent
    int bias;
    bool x_major;
    int major_sign;
    int minor_sign;

    // off(k) as floor((2km + n - bias) / 2n), with the remainder of that
    // division (the Bresenham error) in `error`.
    i64 off(i64 k, u64& error) const {
        u64 q, r;
        if (k < (i64{1} << 31) && m < (i64{1} << 31)) {
            // The product fits 64 bits: lines within 2^31 pixels.
            const u64 product = static_cast<u64>(k) * 2 * static_cast<u64>(m);
            q = product / (2 * static_cast<u64>(n));
            r = product % (2 * static_cast<u64>(n));
        } else {
            mul_div(static_cast<u64>(k), 2 * static_cast<u64>(m), 2 * static_cast<u64>(n), q, r);
        }
        r += static_cast<u64>(n - bias);
        q += r / (2 * static_cast<u64>(n));
        error = r % (2 * static_cast<u64>(n));
        return static_cast<i64>(q);
    }
    i64 off(i64 k) const {
        u64 error;
        return off(k, error);
    }
    // Smallest k in 0..n with off(k) >= value (n + 1 when none).
    i64 first_at_least(i64 value) const {
        i64 lo = 0, hi = n + 1;
        while (lo < hi) {
            const i64 mid = lo + (hi - lo) / 2;
            if (off(mid) >= value) hi = mid; else lo = mid + 1;
        }
        return lo;
    }
};

// A tie between two pixels takes the one of the smaller minor coordinate
// (page coordinates, whichever way the line runs): towards the first point
// when the minor coordinate grows, away from it when it falls.
int tie_bias(bool minor_positive) { return minor_positive ? 1 : 0; }

Steps steps_of(i64 x1, i64 y1, i64 x2, i64 y2) {
    const i64 dx = x2 - x1, dy = y2 - y1;
    const i64 ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    Steps s{};
    s.x_major = ax >= ay;
    s.n = s.x_major ? ax : ay;
    s.m = s.x_major ? ay : ax;
    const i64 major = s.x_major ? dx : dy, minor = s.x_major ? dy : dx;
    s.major_sign = major < 0 ? -1 : 1;
    s.minor_sign = minor < 0 ? -1 : 1;
    s.bias = tie_bias(minor >= 0);
    return s;
}

}  // namespace

void thin_line_point(i64 x1, i64 y1, i64 x2, i64 y2, i64 k, i64& x, i64& y) {
    const Steps s = steps_of(x1, y1, x2, y2);
    if (s.n == 0) {
        x = x1;
        y = y1;
        return;
    }
    const i64 major = k * s.major_sign, minor = s.off(k) * s.minor_sign;
    x = x1 + (s.x_major ? major : minor);
    y = y1 + (s.x_major ? minor : major);
}

i64 thin_line(const Target& target, std::uint32_t pixel, i64 x1, i64 y1, i64 x2, i64 y2,
              const PixelDashes* dashes, i64 phase) {
    const Steps s = steps_of(x1, y1, x2, y2);
    if (s.n == 0 || target.clip.empty()) return s.n;
    const Rect& c = target.clip;
    const i64 major1 = s.x_major ? x1 : y1, minor1 = s.x_major ? y1 : x1;
    const i64 major_lo = s.x_major ? c.left : c.top, major_hi = (s.x_major ? c.right : c.bottom) - 1;
    const i64 minor_lo = s.x_major ? c.top : c.left, minor_hi = (s.x_major ? c.bottom : c.right) - 1;
    // Steps whose major coordinate is inside the clip.
    i64 first, last;
    if (s.major_sign > 0) {
        first = major_lo - major1;
        last = major_hi - major1;
    } else {
        first = major1 - major_hi;
        last = major1 - major_lo;
    }
    // ... and whose minor coordinate is (off is monotonic in k).
    const i64 off_lo = s.minor_sign > 0 ? minor_lo - minor1 : minor1 - minor_hi;
    const i64 off_hi = s.minor_sign > 0 ? minor_hi - minor1 : minor1 - minor_lo;
    if (off_hi < 0 || off_lo > s.m) return s.n;
    first = (std::max)(first, i64{0});
    last = (std::min)(last, s.n - 1);
    // The minor coordinate limits the steps only when the line leaves the
    // clip across it.
    if (off_lo > 0) first = (std::max)(first, s.first_at_least(off_lo));
    if (off_hi < s.m) last = (std::min)(last, s.first_at_least(off_hi + 1) - 1);
    if (first > last) return s.n;

    // A line that starts in the clip starts with no division.
    u64 error = static_cast<u64>(s.n - s.bias);
    const i64 off = first == 0 ? 0 : s.off(first, error);
    const u64 two_m = 2 * static_cast<u64>(s.m), two_n = 2 * static_cast<u64>(s.n);
    const i64 major = major1 + s.major_sign * first;
    const i64 minor = minor1 + s.minor_sign * off;
    const std::ptrdiff_t stride = target.page.stride;
    const std::ptrdiff_t major_step = s.x_major ? s.major_sign : s.major_sign * stride;
    const std::ptrdiff_t minor_step = s.x_major ? s.minor_sign * stride : s.minor_sign;
    // Both coordinates are on the page from `first` to `last`.
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(s.x_major ? minor * stride + major
                                                              : major * stride + minor);
    std::uint32_t* const pixels = target.page.pixels;
    const DrawOperation operation = target.page.operation;
    if (!dashes && operation == DrawOperation::copy) {
        // The common line: a store a step, and the minor step chosen by
        // conditional moves on an error kept below 0 (a branch on it follows
        // the slope, which a predictor learns only for lines it sees again).
        const i64 step_m = static_cast<i64>(two_m), step_n = static_cast<i64>(two_n);
        i64 below = static_cast<i64>(error) - step_n;
        for (i64 k = first; k <= last; ++k) {
            pixels[at] = pixel;
            below += step_m;
            const std::ptrdiff_t next = at + major_step;
            const bool over = below >= 0;
            at = over ? next + minor_step : next;
            below = over ? below - step_n : below;
        }
        return s.n;
    }
    for (i64 k = first; k <= last; ++k) {
        if (!dashes || dashes->lit_at(phase + k)) pixels[at] = combine(operation, pixels[at], pixel);
        at += major_step;
        error += two_m;
        if (error >= two_n) {
            error -= two_n;
            at += minor_step;
        }
    }
    return s.n;
}

}  // namespace raster
