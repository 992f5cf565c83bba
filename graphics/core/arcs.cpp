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

// The arc in the ellipse's angle: where it starts and ends, and its
// counter-clockwise extent (0..2 pi].
struct Span {
    double from, to, extent;
};
Span ellipse_span(const ArcGeometry& arc) {
    const double from = ellipse_angle(arc, arc.start);
    if (arc.sweep >= 360) return Span{from, from, 2.0 * pi};
    const double to = ellipse_angle(arc, static_cast<double>(arc.start) + arc.sweep);
    return Span{from, to, std::fmod(to - from + 4.0 * pi, 2.0 * pi)};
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

}  // namespace

Point64 arc_radial_pixel(const ArcGeometry& arc, double degrees) {
    return pixel_at(arc, ellipse_angle(arc, degrees));
}

ArcEnds arc_ends(const ArcGeometry& arc) {
    const Span span = ellipse_span(arc);
    return ArcEnds{pixel_at(arc, span.from), pixel_at(arc, span.to)};
}

double arc_length(const ArcGeometry& arc) {
    const Span span = ellipse_span(arc);
    const double from = span.from, extent = span.extent;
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

EndPieces arc_end_piece_pixels(const ArcGeometry& arc) {
    const Span span = ellipse_span(arc);
    const double from = span.from, extent = span.extent, to = from + extent;
    // Each piece covers at most half the arc.
    const double into_start = (std::min)(extent / 2, end_piece_length / speed_at(arc, from));
    const double into_end = (std::min)(extent / 2, end_piece_length / speed_at(arc, to));
    EndPieces pieces{};
    const auto add_line = [&](const Point64& a, const Point64& b) {
        const LineSteps line{a.x, a.y, b.x, b.y};
        const std::int64_t steps = line.steps();
        for (std::int64_t k = 0; k <= steps && pieces.count < 16; ++k) {
            Point64& p = pieces.pixels[pieces.count++];
            line.point(k, p.x, p.y);
        }
    };
    // A piece is at most 2 pixels long and its ends are rounded: no more
    // than 5 pixels; the last is always the end pixel.
    const Point64 end = pixel_at(arc, span.to);
    add_line(pixel_at(arc, from), pixel_at(arc, from + into_start));
    add_line(pixel_at(arc, to - into_end), end);
    pieces.pixels[pieces.count - 1] = end;
    return pieces;
}

std::vector<std::vector<Point64>> arc_parts_near(const ArcGeometry& arc, const Bounds& visible) {
    const Span span = ellipse_span(arc);
    const double from = span.from, extent = span.extent;
    // A chord of the ellipse over `step` of its angle is at most
    // max(rx, ry) * step^2 / 8 from the curve: a sixteenth of a pixel.
    const double largest = (std::max)(arc.rx, arc.ry);
    const int chords =
        (std::max)(1, static_cast<int>(std::ceil(extent / std::sqrt(0.5 / largest))));
    const double step = extent / chords;
    // The chords' ends by rotation, (u, v) = (cos, sin) of the angle: no
    // trigonometry per chord.
    const double turn_cos = std::cos(step), turn_sin = std::sin(step);
    double u = std::cos(from), v = std::sin(from);
    std::vector<std::vector<Point64>> parts;
    std::vector<Point64>* part = nullptr;
    // Points inside `visible` join the current part (or begin one); a point
    // outside it ends the part.
    const auto add = [&](const Point64& p) {
        if (p.x < visible.left || p.x > visible.right || p.y < visible.top ||
            p.y > visible.bottom) {
            part = nullptr;
            return;
        }
        if (!part) {
            parts.emplace_back();
            part = &parts.back();
        }
        if (part->empty() || p.x != part->back().x || p.y != part->back().y) part->push_back(p);
    };
    const double cx = static_cast<double>(arc.x), cy = static_cast<double>(arc.y);
    // No chord is longer than this: far from the page whole runs of chords
    // are passed over at once.
    const double chord_reach = largest * step;
    for (int i = 1; i <= chords; ++i) {
        // Chord i runs from angle from + (i - 1) step, at (u, v), to the next.
        const double x0 = cx + arc.rx * u, y0 = cy - arc.ry * v;
        const double next_u = u * turn_cos - v * turn_sin, next_v = v * turn_cos + u * turn_sin;
        u = next_u;
        v = next_v;
        const double x1 = cx + arc.rx * u, y1 = cy - arc.ry * v;
        const double gap = (std::max)(
            (std::max)(static_cast<double>(visible.left) - (std::max)(x0, x1),
                       (std::min)(x0, x1) - static_cast<double>(visible.right)),
            (std::max)(static_cast<double>(visible.top) - (std::max)(y0, y1),
                       (std::min)(y0, y1) - static_cast<double>(visible.bottom)));
        if (gap > 1) {
            part = nullptr;  // this chord is away from the page, and so are
            // the next `skip`: the curve cannot cross the gap in fewer.
            const int skip = static_cast<int>(
                (std::min)((gap - 1) / chord_reach - 1, static_cast<double>(chords - i)));
            if (skip > 0) {
                i += skip;
                u = std::cos(from + step * i);
                v = std::sin(from + step * i);
            }
            continue;
        }
        // Near the page the chord is cut into pieces of at most max_piece
        // pixels, so that each point is the curve rounded, as a pixel on it
        // would be, and no long chord between rounded points crosses it.
        const double angle = from + step * (i - 1);
        if (!part) add(i == 1 ? pixel_at(arc, from) : pixel_at(arc, angle));
        const double length = std::hypot(x1 - x0, y1 - y0);
        const int pieces = (std::max)(1, static_cast<int>(std::ceil(length / max_piece)));
        if (pieces > 1) {
            // The pieces' ends by rotation too, from the chord's start.
            const double piece_cos = std::cos(step / pieces), piece_sin = std::sin(step / pieces);
            double pu = std::cos(angle), pv = std::sin(angle);
            for (int k = 1; k < pieces; ++k) {
                const double next_pu = pu * piece_cos - pv * piece_sin;
                pv = pv * piece_cos + pu * piece_sin;
                pu = next_pu;
                add(Point64{arc.x + std::llround(arc.rx * pu), arc.y - std::llround(arc.ry * pv)});
            }
        }
        add(i == chords ? pixel_at(arc, span.to) : pixel_at(arc, angle + step));
    }
    return parts;
}

ArcRadials arc_radials(int x, int y, const ArcSweep& sweep) {
    const double pi = 3.14159265358979323846;
    const double far_out = 65536.0;
    const double a = sweep.start * pi / 180.0;
    const double b = (sweep.start + sweep.sweep) * pi / 180.0;
    return ArcRadials{x + static_cast<int>(std::lround(std::cos(a) * far_out)),
                      y - static_cast<int>(std::lround(std::sin(a) * far_out)),
                      x + static_cast<int>(std::lround(std::cos(b) * far_out)),
                      y - static_cast<int>(std::lround(std::sin(b) * far_out))};
}
