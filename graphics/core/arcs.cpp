#include "core/arcs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

double radians(double degrees) { return degrees * pi / 180.0; }

// The ellipse's own angle (x = rx cos, y = ry sin) of the point where the
// radial at `degrees` crosses it.
double ellipse_angle(const ArcGeometry& arc, double degrees) {
    const double a = radians(degrees);
    return std::atan2(arc.rx * std::sin(a), arc.ry * std::cos(a));
}

// The start and the counter-clockwise extent (0..2 pi] in the ellipse's angle.
void ellipse_span(const ArcGeometry& arc, double& from, double& extent) {
    from = ellipse_angle(arc, arc.start);
    if (arc.sweep >= 360) {
        extent = 2.0 * pi;
        return;
    }
    const double to = ellipse_angle(arc, static_cast<double>(arc.start) + arc.sweep);
    extent = std::fmod(to - from + 4.0 * pi, 2.0 * pi);
}

Point64 pixel_at(const ArcGeometry& arc, double angle) {
    return Point64{arc.x + std::llround(arc.rx * std::cos(angle)),
                   arc.y - std::llround(arc.ry * std::sin(angle))};
}

// Pixels along the ellipse per unit of its angle at `angle`.
double speed_at(const ArcGeometry& arc, double angle) {
    const double sx = arc.rx * std::sin(angle), cy = arc.ry * std::cos(angle);
    return std::sqrt(sx * sx + cy * cy);
}

void add_line_pixels(std::vector<Point64>& pixels, const Point64& from, const Point64& to) {
    const LineSteps line{from.x, from.y, to.x, to.y};
    const std::int64_t steps = line.steps();
    for (std::int64_t k = 0; k <= steps; ++k) {
        Point64 p{};
        line.point(k, p.x, p.y);
        pixels.push_back(p);
    }
}

}  // namespace

Point64 arc_radial_pixel(const ArcGeometry& arc, double degrees) {
    return pixel_at(arc, ellipse_angle(arc, degrees));
}

ArcEnds arc_ends(const ArcGeometry& arc) {
    return ArcEnds{arc_radial_pixel(arc, arc.start),
                   arc_radial_pixel(arc, static_cast<double>(arc.start) + arc.sweep)};
}

double arc_length(const ArcGeometry& arc) {
    double from, extent;
    ellipse_span(arc, from, extent);
    const int chords = 256;
    double length = 0, x0 = arc.rx * std::cos(from), y0 = arc.ry * std::sin(from);
    for (int i = 1; i <= chords; ++i) {
        const double angle = from + extent * i / chords;
        const double x1 = arc.rx * std::cos(angle), y1 = arc.ry * std::sin(angle);
        length += std::hypot(x1 - x0, y1 - y0);
        x0 = x1;
        y0 = y1;
    }
    return length;
}

bool arc_is_short(const ArcGeometry& arc) {
    const double sweep = radians(arc.sweep);
    if (sweep * (std::max)(arc.rx, arc.ry) < shortest_curved_arc) return true;
    if (sweep * (std::min)(arc.rx, arc.ry) >= shortest_curved_arc) return false;
    return arc_length(arc) < shortest_curved_arc;
}

std::vector<Point64> arc_end_piece_pixels(const ArcGeometry& arc) {
    double from, extent;
    ellipse_span(arc, from, extent);
    const double to = from + extent;
    // Each piece covers at most half the arc.
    const double into_start = (std::min)(extent / 2, end_piece_length / speed_at(arc, from));
    const double into_end = (std::min)(extent / 2, end_piece_length / speed_at(arc, to));
    const ArcEnds ends = arc_ends(arc);
    std::vector<Point64> pixels;
    add_line_pixels(pixels, ends.start, pixel_at(arc, from + into_start));
    add_line_pixels(pixels, pixel_at(arc, to - into_end), ends.end);
    return pixels;
}

std::vector<Point64> arc_polyline(const ArcGeometry& arc, const Bounds& visible) {
    double from, extent;
    ellipse_span(arc, from, extent);
    // A chord of the ellipse over `step` of its angle is at most
    // max(rx, ry) * step^2 / 8 from the curve: a sixteenth of a pixel.
    const double largest = (std::max)(arc.rx, arc.ry);
    const double step = std::sqrt(0.5 / largest);
    const int chords = (std::max)(1, static_cast<int>(std::ceil(extent / step)));
    const ArcEnds ends = arc_ends(arc);
    std::vector<Point64> points;
    const auto add = [&](const Point64& p) {
        if (p.x != points.back().x || p.y != points.back().y) points.push_back(p);
    };
    points.push_back(ends.start);
    double x0 = arc.rx * std::cos(from), y0 = -arc.ry * std::sin(from);
    for (int i = 1; i <= chords; ++i) {
        const double angle = from + extent * i / chords;
        const double x1 = arc.rx * std::cos(angle), y1 = -arc.ry * std::sin(angle);
        // Near `visible` the chord is cut into pieces of at most max_piece
        // pixels, so that each point is the curve rounded, as a pixel on
        // it would be, and no long chord between rounded points crosses it.
        const double left = arc.x + (std::min)(x0, x1) - 1, right = arc.x + (std::max)(x0, x1) + 1;
        const double top = arc.y + (std::min)(y0, y1) - 1, bottom = arc.y + (std::max)(y0, y1) + 1;
        if (right >= visible.left && left <= visible.right && bottom >= visible.top && top <= visible.bottom) {
            const double length = std::hypot(x1 - x0, y1 - y0);
            const int pieces = (std::max)(1, static_cast<int>(std::ceil(length / max_piece)));
            const double previous = from + extent * (i - 1) / chords;
            for (int k = 1; k < pieces; ++k)
                add(pixel_at(arc, previous + (angle - previous) * k / pieces));
        }
        add(i == chords ? ends.end : pixel_at(arc, angle));
        x0 = x1;
        y0 = y1;
    }
    return points;
}
