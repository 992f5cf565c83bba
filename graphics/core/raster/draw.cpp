// The seam's drawing calls on page memory.
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/raster/curve_dashes.h"
#include "core/raster/ellipse.h"
#include "core/raster/paint.h"
#include "core/raster/pen.h"
#include "core/raster/polygon_fill.h"
#include "core/raster/raster.h"
#include "core/raster/scratch.h"
#include "core/raster/thin_line.h"
#include "core/raster/wide_line.h"
#include "core/backend.h"  // PointsShape, CurveShape

namespace raster {

namespace {

using i64 = std::int64_t;

Point on_page(const Target& target, int x, int y) {
    return Point{x + target.origin_x, y + target.origin_y};
}

// The pen along the path through `points`: one-pixel lines step by step, the
// dash cycle running on from segment to segment, each segment leaving its
// last point to the next; thick ones as wide paths.
void stroke(const Target& target, const Pen& pen, const Point* points, std::size_t count,
            bool closed, std::int64_t steps_before = 0) {
    if (!pen.draws || count == 0) return;
    if (pen.thick()) {
        wide_path(target, pen.pixel, pen.width, points, count, closed,
                  pen.dashed ? &pen.record : nullptr);
        return;
    }
    const PixelDashes* dashes = pen.dashed ? &pen.steps : nullptr;
    i64 phase = pen.steps.lead + steps_before;
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        phase += thin_line(target, pen.pixel, a.x, a.y, b.x, b.y, dashes, phase);
        if (dashes) phase %= dashes->period;
    }
}


constexpr double pi = 3.14159265358979323846;

// The direction of (x, y) seen from the ellipse's centre, radians, y up.
double direction_of(const Ellipse& e, i64 x, i64 y) {
    return std::atan2(e.cy - static_cast<double>(y), static_cast<double>(x) - e.cx);
}

// The pixel where the radial at `angle` crosses the ellipse.
Point radial_end(const Ellipse& e, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double ea = e.ra > 0 ? c / e.ra : 0, eb = e.rb > 0 ? s / e.rb : 0;
    const double k = ea * ea + eb * eb;
    const double t = k > 0 ? 1 / std::sqrt(k) : 0;
    return Point{static_cast<i64>(std::floor(e.cx + t * c + 0.5)),
                 static_cast<i64>(std::floor(e.cy - t * s + 0.5))};
}

}  // namespace

void draw_line(const Surface& page, const WindowState& state, bool segment, int x1, int y1,
               int x2, int y2, bool light_end, const int* extra_xy, int extra_count) {
    const Target target = target_of(page, state);
    const Pen pen = pen_of(state);
    for (int i = 0; i < extra_count; ++i) {
        const Point p = on_page(target, extra_xy[2 * i], extra_xy[2 * i + 1]);
        target.put(p.x, p.y, pen.pixel);
    }
    if (!segment) return;
    const Point ends[2] = {on_page(target, x1, y1), on_page(target, x2, y2)};
    if (pen.thick()) {
        if (x1 == x2 && y1 == y2)
            wide_point(target, pen.pixel, pen.width, ends[0].x, ends[0].y);
        else
            stroke(target, pen, ends, 2, false);
        return;
    }
    stroke(target, pen, ends, 2, false);
    if (light_end) target.put(ends[1].x, ends[1].y, pen.pixel);
}

void draw_points(const Surface& page, const WindowState& state, const int* xy, int count,
                 PointsShape shape) {
    if (count <= 0) return;
    const Target target = target_of(page, state);
    const Pen pen = pen_of(state);
    Scratch<Point> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)] = on_page(target, xy[2 * i], xy[2 * i + 1]);
    const Point* p = points.data();
    if (count == 1) {
        if (pen.thick())
            wide_point(target, pen.pixel, pen.width, p[0].x, p[0].y);
        else
            target.put(p[0].x, p[0].y, pen.pixel);
        return;
    }
    const std::size_t n = static_cast<std::size_t>(count);
    switch (shape) {
    case PointsShape::polyline:
        stroke(target, pen, p, n, false);
        if (pen.thin_solid()) target.put(p[n - 1].x, p[n - 1].y, pen.pixel);
        break;
    case PointsShape::outline:
        stroke(target, pen, p, n, true);
        break;
    case PointsShape::filled: {
        Scratch<PointF> corners(n);
        for (std::size_t i = 0; i < n; ++i)
            corners[i] = PointF{static_cast<double>(p[i].x), static_cast<double>(p[i].y)};
        fill_polygon(target, fill_paint(state), corners.data(), n);
        stroke(target, pen, p, n, true);
        break;
    }
    }
}

void draw_curve(const Surface& page, const WindowState& state, CurveShape shape, const Box& box,
                int start_x, int start_y, int end_x, int end_y) {
    const Target target = target_of(page, state);
    const Pen pen = pen_of(state);
    const Point corner = on_page(target, box.left, box.top);
    const Point far_corner = on_page(target, box.right, box.bottom);
    const Ellipse e = ellipse_in(corner.x, corner.y, far_corner.x, far_corner.y);
    Sweep sweep{true, e.cx, e.cy, 0, 0};
    Point ends[2]{};
    const bool cut = shape == CurveShape::arc || shape == CurveShape::pie;
    if (cut) {
        const Point s = on_page(target, start_x, start_y), t = on_page(target, end_x, end_y);
        const double from = direction_of(e, s.x, s.y), to = direction_of(e, t.x, t.y);
        double sweep_angle = to - from;
        while (sweep_angle <= 0) sweep_angle += 2 * pi;
        sweep = Sweep{false, e.cx, e.cy, from, sweep_angle};
        sweep.prepare();
        ends[0] = radial_end(e, from);
        ends[1] = radial_end(e, to);
        // Rows from the ends and the centre, out to the top and bottom when
        // the sweep passes them.
        const i64 centre_row = static_cast<i64>(std::floor(e.cy));
        sweep.first_row = (std::min)({ends[0].y, ends[1].y, centre_row}) - 1;
        sweep.last_row = (std::max)({ends[0].y, ends[1].y, centre_row + 1}) + 1;
        if (sweep.holds(0, 1)) sweep.first_row = INT64_MIN;
        if (sweep.holds(0, -1)) sweep.last_row = INT64_MAX;
    }
    const bool filled = shape == CurveShape::filled_ellipse || shape == CurveShape::pie;
    i64 arc_steps = 0;  // steps of a one-pixel dash cycle along the arc; -1: radii drawn
    if (filled && pen.thin_solid()) {
        ellipse_filled(target, e, fill_paint(state), pen.pixel, sweep);
    } else {
        // Under a one-pixel pen that leaves gaps (or lights nothing) the fill
        // is the shape a pixel narrower and shorter: its right and bottom
        // edges stay dark in the gaps.
        if (filled && pen.thick())
            ellipse_interior(target, e, fill_paint(state), sweep);
        else if (filled)
            ellipse_interior(target,
                             ellipse_in(corner.x, corner.y, far_corner.x - 1, far_corner.y - 1),
                             fill_paint(state), sweep);
        if (!pen.draws) return;
        if (pen.thick() && pen.dashed) {
            // The dashes run on from the arc into a pie's radii.
            dashed_ring(target, e, pen.width, pen.pixel, sweep.whole ? 0.0 : sweep.start,
                        sweep.whole ? 2 * pi : sweep.sweep, shape == CurveShape::pie,
                        pen.record);
            arc_steps = -1;
        } else if (pen.thick()) {
            ellipse_ring(target, e, pen.width, pen.pixel, sweep);
        } else if (pen.dashed) {
            arc_steps = dashed_outline(target, e, pen.pixel, sweep, pen.steps);
        } else {
            ellipse_outline(target, e, pen.pixel, sweep);
        }
    }
    if (!cut) return;
    // Both ends of an arc are lit, as a line's are; a pie is closed by its
    // radii.
    if (shape == CurveShape::pie && arc_steps >= 0) {
        const Point centre{static_cast<i64>(std::floor(e.cx)), static_cast<i64>(std::floor(e.cy))};
        const Point radii[3] = {ends[1], centre, ends[0]};
        stroke(target, pen, radii, 3, false, arc_steps);
    }
    for (const Point& end : ends) {
        if (pen.thick())
            wide_point(target, pen.pixel, pen.width, end.x, end.y);
        else
            target.put(end.x, end.y, pen.pixel);
    }
}

void fill_bar(const Surface& page, const WindowState& state, const Box& area) {
    const Target target = target_of(page, state);
    const Paint paint = fill_paint(state);
    const Point from = on_page(target, area.left, area.top);
    const Point to = on_page(target, area.right, area.bottom);
    fill_rows(target, paint, from.y, to.y, from.x, to.x);
}

void clear_page(const Surface& page, const WindowState& state, const Box* area) {
    const Target target = whole_page(page);
    const Paint paint = solid_paint(pixel_of(state.background_rgb));
    const Box all{0, 0, page.width, page.height};
    const Box& box = area ? *area : all;
    fill_rows(target, paint, box.top, box.bottom, box.left, box.right);
}

}  // namespace raster
