/*
 * Pure 64-bit geometry for the drawing calls. clip_parameters finds, Liang-Barsky style, the part
 * of a segment inside inclusive bounds, and both visible_steps and clip_polyline build on it.
 * along turns such a parameter into a rounded point. clip_polygon cuts a closed polygon against
 * one Side at a time. The reach and bounds functions size the page area a shape can change.
 */
#include "core/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// llround rounds halves away from zero.
std::int64_t round_to_int64(double value) { return static_cast<std::int64_t>(std::llround(value)); }

// Liang-Barsky: the part t0..t1 of p + t * d (t in 0..1) inside `b`.
bool clip_parameters(double px, double py, double dx, double dy, const Bounds& b, double& t0,
                     double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    // Sides in order: left, right, top, bottom. Entering sides (p < 0) raise t0 and leaving sides
    // lower t1. From x -10 to 10 with left 0 and right 5: t0 = -10 / -20 = 0.5 and t1 = 15 / 20 =
    // 0.75, the points x 0 and x 5.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {px - static_cast<double>(b.left), static_cast<double>(b.right) - px,
                         py - static_cast<double>(b.top), static_cast<double>(b.bottom) - py};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to a side lies wholly outside it when q < 0.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            t0 = (std::max)(t0, r);
        } else {
            if (r < t0) return false;
            t1 = (std::min)(t1, r);
        }
    }
    return t0 <= t1;
}

bool inside(const Point64& p, const Bounds& b) {
    return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}

// Parameters at or past the ends return the endpoints exactly; between them, the offset from a is
// rounded.
Point64 along(const Point64& a, const Point64& b, double t) {
    if (t <= 0.0) return a;
    if (t >= 1.0) return b;
    return Point64{a.x + round_to_int64(t * static_cast<double>(b.x - a.x)),
                   a.y + round_to_int64(t * static_cast<double>(b.y - a.y))};
}

// One side of the bounds for polygon clipping: which points are in, and where
// an edge crosses it.
struct Side {
    int axis;           // 0: x, 1: y
    std::int64_t edge;  // the limit, included
    bool keep_below;    // inside means coordinate <= edge
    bool in(const Point64& p) const {
        const std::int64_t v = axis == 0 ? p.x : p.y;
        return keep_below ? v <= edge : v >= edge;
    }
    // Called only when a and b lie on different sides of the edge, so bv - av is never 0. The
    // crossing's own axis is then set to the edge exactly, so rounding cannot leave it outside.
    Point64 cross(const Point64& a, const Point64& b) const {
        const double av = static_cast<double>(axis == 0 ? a.x : a.y);
        const double bv = static_cast<double>(axis == 0 ? b.x : b.y);
        const double t = (static_cast<double>(edge) - av) / (bv - av);
        Point64 p = along(a, b, t);
        (axis == 0 ? p.x : p.y) = edge;
        return p;
    }
};

}  // namespace

// Thickness 3: (9 + 3) / 4 + 1 = 4; thickness 1: 2.
int pen_reach(int thickness) {
    const int t = (std::max)(thickness, 1);
    return (3 * t + 3) / 4 + 1;
}

int join_reach(int thickness) {
    const int t = (std::max)(thickness, 1);
    // A pen of thickness 1 has no mitre, so it keeps pen_reach(1) = 2; thickness 3 gives 16.
    return t == 1 ? pen_reach(1) : 5 * t + 1;
}

Bounds page_bounds(const WindowState& state, std::int64_t margin) {
    // The page's pixel 0 lies at minus the viewport origin: with viewport_left 10 and width 640, x
    // runs from -10 to 619.
    const std::int64_t left = -static_cast<std::int64_t>(state.viewport_left);
    const std::int64_t top = -static_cast<std::int64_t>(state.viewport_top);
    return Bounds{left - margin, top - margin, left + state.width - 1 + margin,
                  top + state.height - 1 + margin};
}

Box touched_area(const WindowState& state, const Bounds& shape, int reach) {
    const Bounds page = page_bounds(state, 0);
    const std::int64_t left = (std::max)(shape.left - reach, page.left);
    const std::int64_t top = (std::max)(shape.top - reach, page.top);
    // Adding 1 after clamping turns the inclusive right and bottom into exclusive ones.
    const std::int64_t right = (std::min)(shape.right + reach, page.right) + 1;
    const std::int64_t bottom = (std::min)(shape.bottom + reach, page.bottom) + 1;
    if (left >= right || top >= bottom) {
        // With nothing on the page, the area is empty at the page's top-left corner.
        const int x = static_cast<int>(page.left), y = static_cast<int>(page.top);
        return Box{x, y, x, y};
    }
    return Box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
               static_cast<int>(bottom)};
}

Bounds bounds_of(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return Bounds{(std::min)(x1, x2), (std::min)(y1, y2), (std::max)(x1, x2), (std::max)(y1, y2)};
}

// The larger axis distance, so a single point has 0 steps.
std::int64_t LineSteps::steps() const { return (std::max)(std::llabs(x2 - x1), std::llabs(y2 - y1)); }

void LineSteps::point(std::int64_t k, std::int64_t& x, std::int64_t& y) const {
    const std::int64_t n = steps();
    if (n == 0 || k <= 0) {
        x = x1;
        y = y1;
    } else if (k >= n) {
        x = x2;
        y = y2;
    } else {
        // From (0,0) to (10,3), step 5: t = 0.5, x = 5, y = round(1.5) = 2.
        const double t = static_cast<double>(k) / static_cast<double>(n);
        x = x1 + round_to_int64(t * static_cast<double>(x2 - x1));
        y = y1 + round_to_int64(t * static_cast<double>(y2 - y1));
    }
}

bool visible_steps(const LineSteps& line, const Bounds& bounds, std::int64_t& first,
                   std::int64_t& last) {
    const std::int64_t n = line.steps();
    double t0, t1;
    if (!clip_parameters(static_cast<double>(line.x1), static_cast<double>(line.y1),
                         static_cast<double>(line.x2 - line.x1),
                         static_cast<double>(line.y2 - line.y1), bounds, t0, t1))
        return false;
    const double steps = static_cast<double>(n);
    // With 20 steps, t0 = 0.5 and t1 = 0.75: first = 10 - 1 = 9 and last = 15 + 1 = 16, then
    // clamped to 0..n.
    first = (std::max)(std::int64_t{0}, static_cast<std::int64_t>(std::floor(t0 * steps)) - 1);
    last = (std::min)(n, static_cast<std::int64_t>(std::ceil(t1 * steps)) + 1);
    return first <= last;
}

std::int64_t cycle_start_at_or_before(std::int64_t first, int lead, int period) {
    if (period <= 0 || first <= lead) return lead;
    // Lead 2, period 6, first 17: 2 + 15 / 6 * 6 = 14.
    return lead + (first - lead) / period * period;
}

ArcSweep arc_sweep(int start_degrees, int end_degrees) {
    // The difference is taken in 64 bits, so extreme int angles cannot overflow.
    const std::int64_t difference =
        static_cast<std::int64_t>(end_degrees) - static_cast<std::int64_t>(start_degrees);
    const int start = static_cast<int>(((start_degrees % 360) + 360) % 360);
    if (difference >= 360 || difference <= -360) return ArcSweep{start, 360};
    const int end = static_cast<int>(((end_degrees % 360) + 360) % 360);
    // Start -90, end 90: start 270, end 90, sweep (-180 + 360) % 360 = 180.
    return ArcSweep{start, ((end - start) % 360 + 360) % 360};
}

std::vector<Point64> clip_polygon(const std::vector<Point64>& points, const Bounds& bounds) {
    const Side sides[4] = {{0, bounds.left, false}, {0, bounds.right, true},
                           {1, bounds.top, false}, {1, bounds.bottom, true}};
    std::vector<Point64> polygon = points, next;
    for (const Side& side : sides) {
        next.clear();
        const size_t count = polygon.size();
        for (size_t i = 0; i < count; ++i) {
            const Point64& current = polygon[i];
            // The first point's previous one is the last, which closes the polygon.
            const Point64& previous = polygon[(i + count - 1) % count];
            const bool current_in = side.in(current), previous_in = side.in(previous);
            // When the edge crosses this side, the crossing point comes before the current point,
            // which keeps the outline's order.
            if (current_in != previous_in) next.push_back(side.cross(previous, current));
            if (current_in) next.push_back(current);
        }
        polygon.swap(next);
        // Once nothing is left, the remaining sides cannot add points.
        if (polygon.empty()) break;
    }
    return polygon;
}

std::vector<std::vector<Point64>> clip_polyline(const std::vector<Point64>& points,
                                                const Bounds& bounds) {
    std::vector<std::vector<Point64>> runs;
    std::vector<Point64> run;
    auto close_run = [&] {
        if (!run.empty()) runs.push_back(run);
        run.clear();
    };
    // A lone point is kept whole if it is inside; an empty polyline gives no runs.
    if (points.size() == 1) {
        if (inside(points[0], bounds)) runs.push_back(points);
        return runs;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point64& a = points[i];
        const Point64& b = points[i + 1];
        double t0, t1;
        if (!clip_parameters(static_cast<double>(a.x), static_cast<double>(a.y),
                             static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y),
                             bounds, t0, t1)) {
            close_run();
            continue;
        }
        // A segment that enters after its start, or follows a gap, opens a new run. Otherwise it
        // continues the open run, whose last point is its start.
        if (t0 > 0.0 || run.empty()) {
            close_run();
            run.push_back(along(a, b, t0));
        }
        run.push_back(along(a, b, t1));
        // A segment that leaves before its end closes the run there.
        if (t1 < 1.0) close_run();
    }
    close_run();
    return runs;
}
