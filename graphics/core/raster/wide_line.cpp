#include "core/raster/wide_line.h"

#include <algorithm>
#include <cmath>
#include "core/raster/polygon_fill.h"
#include "core/raster/scratch.h"

namespace raster {

namespace {

struct Vec {
    double x, y;
};

Vec operator+(Vec a, Vec b) { return Vec{a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return Vec{a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return Vec{a.x * k, a.y * k}; }

// A mitre longer than this many pen widths is bevelled.
constexpr double mitre_limit = 10.0;

void fill_quad(const Target& target, const Paint& paint, Vec a, Vec b, Vec c, Vec d) {
    // A rectangle along the axes (the pieces of level lines, the corners of
    // rectangles) fills the same pixels as a polygon, row by row at once.
    const bool level = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x;
    const bool upright = a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y;
    if (level || upright) {
        const double left = (std::min)({a.x, b.x, c.x, d.x}), right = (std::max)({a.x, b.x, c.x, d.x});
        const double top = (std::min)({a.y, b.y, c.y, d.y}), bottom = (std::max)({a.y, b.y, c.y, d.y});
        const double far = 4e18;  // beyond any page, within int64
        const auto edge = [&](double v) {
            return static_cast<std::int64_t>((std::max)((std::min)(std::ceil(v), far), -far));
        };
        fill_rows(target, paint, edge(top), edge(bottom), edge(left), edge(right));
        return;
    }
    const PointF quad[4] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}};
    fill_polygon(target, paint, quad, 4);
}

// The rectangle of the piece from `from` to `to` of a segment going along
// `u`, grown by `cap_from` and `cap_to` along it.
void piece(const Target& target, const Paint& paint, Vec from, Vec to, Vec u, double half,
           double cap_from, double cap_to) {
    const Vec v{-u.y * half, u.x * half};
    const Vec a = from - u * cap_from, b = to + u * cap_to;
    fill_quad(target, paint, a + v, b + v, b - v, a - v);
}

// The outer wedge of the corner at `p` from direction u1 to u2.
void join(const Target& target, const Paint& paint, Vec p, Vec u1, Vec u2, double half) {
    const double cross = u1.x * u2.y - u1.y * u2.x;
    const double dot = u1.x * u2.x + u1.y * u2.y;
    if (cross == 0.0) return;  // straight on (or straight back)
    const double side = cross > 0 ? -1.0 : 1.0;
    const Vec n1{-u1.y * half * side, u1.x * half * side};
    const Vec n2{-u2.y * half * side, u2.x * half * side};
    // The mitre's length across the join over the pen's width.
    const double ratio = 1.0 / std::sqrt((1.0 + dot) / 2.0);
    if (!(ratio <= mitre_limit)) {
        fill_quad(target, paint, p, p + n1, p + n2, p);
        return;
    }
    const Vec tip = p + (n1 + n2) * (1.0 / (1.0 + dot));
    fill_quad(target, paint, p, p + n1, tip, p + n2);
}

}  // namespace

void wide_point(const Target& target, std::uint32_t pixel, int width, std::int64_t x,
                std::int64_t y) {
    const std::int64_t left = x - width / 2, top = y - width / 2;
    const Paint paint = solid_paint(pixel);
    for (std::int64_t row = top; row < top + width; ++row)
        fill_clipped_span(target, paint, row, left, left + width);
}

namespace {

// The path through `at` (room for one corner more than `corners`), its
// repeated corners already dropped.
void stroke_corners(const Target& target, std::uint32_t pixel, int width, Vec* at,
                    std::size_t corners, bool closed, const DashRecord* dashes) {
    const Paint paint = solid_paint(pixel);
    const double half = width / 2.0;
    // Square caps reach the whole pixels of half the width beyond an end.
    const double cap = static_cast<double>(width / 2);
    if (closed) at[corners++] = at[0];
    const std::size_t segments = corners - 1;
    Scratch<Vec> direction(segments);
    Scratch<double> length(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec d = at[i + 1] - at[i];
        length[i] = std::hypot(d.x, d.y);
        direction[i] = d * (1.0 / length[i]);
    }
    if (!dashes) {
        for (std::size_t i = 0; i < segments; ++i) {
            const double cap_from = !closed && i == 0 ? cap : 0.0;
            const double cap_to = !closed && i + 1 == segments ? cap : 0.0;
            piece(target, paint, at[i], at[i + 1], direction[i], half, cap_from, cap_to);
        }
        for (std::size_t i = 1; i < segments; ++i)
            join(target, paint, at[i], direction[i - 1], direction[i], half);
        if (closed) join(target, paint, at[0], direction[segments - 1], direction[0], half);
        return;
    }
    // Dashes run on along the path; every dash has its caps.
    double period = 0;
    for (int i = 0; i < dashes->count; ++i) period += dashes->lengths[i];
    if (!(period > 0)) return;
    int entry = 0;
    double left_in_entry = dashes->lengths[0];
    // Walks the record `distance` on, drawing the on-pieces of segment i from
    // `done` when `draw`.
    const auto walk = [&](std::size_t i, double& done, double end, bool draw) {
        while (done < end) {
            const double step = (std::min)(left_in_entry, end - done);
            if (draw && entry % 2 == 0) {
                const Vec from = at[i] + direction[i] * done;
                const Vec to = at[i] + direction[i] * (done + step);
                piece(target, paint, from, to, direction[i], half, cap, cap);
            }
            done += step;
            left_in_entry -= step;
            if (left_in_entry <= 0) {
                entry = (entry + 1) % dashes->count;
                left_in_entry = dashes->lengths[entry];
            }
        }
    };
    // Only the part of a segment near the clip is walked piece by piece; whole
    // cycles before and after it keep the phase without being visited.
    const double margin = width + 2.0;
    const double clip_left = target.clip.left - margin, clip_right = target.clip.right + margin;
    const double clip_top = target.clip.top - margin, clip_bottom = target.clip.bottom + margin;
    for (std::size_t i = 0; i < segments; ++i) {
        const double total = length[i];
        double t0 = 0, t1 = total;
        const double p[4] = {-direction[i].x, direction[i].x, -direction[i].y, direction[i].y};
        const double q[4] = {at[i].x - clip_left, clip_right - at[i].x, at[i].y - clip_top,
                             clip_bottom - at[i].y};
        for (int k = 0; k < 4 && t0 <= t1; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) t1 = -1;
                continue;
            }
            const double r = q[k] / p[k];
            if (p[k] < 0) t0 = (std::max)(t0, r);
            else t1 = (std::min)(t1, r);
        }
        double done = 0;
        if (t0 > t1) {
            // Nothing of it near the clip: the phase moves on by its length.
            done = total - std::fmod(total, period);
            walk(i, done, total, false);
            continue;
        }
        done = std::floor(t0 / period) * period;
        walk(i, done, (std::min)(total, t1 + period), true);
        if (done < total) {
            done += std::floor((total - done) / period) * period;
            walk(i, done, total, false);
        }
    }
    // A dash that begins right at an open path's end still lights its caps.
    if (!closed && entry % 2 == 0 && dashes->lengths[entry] > 0 &&
        left_in_entry == dashes->lengths[entry]) {
        const Vec end = at[corners - 1];
        piece(target, paint, end, end, direction[segments - 1], half, cap, cap);
    }
}

}  // namespace

void wide_path(const Target& target, std::uint32_t pixel, int width, const Point* points,
               std::size_t count, bool closed, const DashRecord* dashes) {
    if (count == 0 || target.clip.empty()) return;
    // The path's corners, each repeated one dropped.
    Scratch<Vec> at(count + 1);
    std::size_t corners = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec p{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        if (corners == 0 || p.x != at[corners - 1].x || p.y != at[corners - 1].y) at[corners++] = p;
    }
    if (closed && corners > 1 && at[0].x == at[corners - 1].x && at[0].y == at[corners - 1].y)
        --corners;
    if (corners < 2) {
        wide_point(target, pixel, width, points[0].x, points[0].y);
        return;
    }
    stroke_corners(target, pixel, width, at.data(), corners, closed, dashes);
}

void wide_dashed_curve(const Target& target, std::uint32_t pixel, int width,
                       const PointF* points, std::size_t count, const DashRecord& dashes) {
    if (count < 2 || target.clip.empty()) return;
    Scratch<Vec> at(count + 1);
    std::size_t corners = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec p{points[i].x, points[i].y};
        if (corners == 0 || p.x != at[corners - 1].x || p.y != at[corners - 1].y) at[corners++] = p;
    }
    if (corners < 2) return;
    stroke_corners(target, pixel, width, at.data(), corners, false, &dashes);
}

}  // namespace raster
