// Rectangles, polygons, polylines, ellipses, arcs and pie slices.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/arcs.h"
#include "core/drawing_step.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/lines.h"
#include "core/primitives.h"
#include "core/refresh.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

int reach_of(const WindowState& state) {
    return join_reach(state.stock_pen ? 1 : state.line_thickness);
}

// Clips `points` to the page grown by the pen's reach and a little more (so
// that the edges clipping adds are never seen), draws what is left and hands
// the touched area on.
void draw_points(WindowState& state, const std::vector<Point64>& points, PointsShape shape) {
    if (points.empty()) return;
    const int reach = reach_of(state);
    const Bounds clip = page_bounds(state, reach + 2);
    Bounds extent{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point64& p : points) {
        extent.left = (std::min)(extent.left, p.x);
        extent.right = (std::max)(extent.right, p.x);
        extent.top = (std::min)(extent.top, p.y);
        extent.bottom = (std::max)(extent.bottom, p.y);
    }
    // Kept between calls: most calls then allocate nothing.
    thread_local std::vector<int> xy;
    const bool inside = extent.left >= clip.left && extent.right <= clip.right &&
                        extent.top >= clip.top && extent.bottom <= clip.bottom;
    if (inside) {
        // Wholly near the page: nothing to clip.
        xy.clear();
        for (const Point64& p : points) {
            xy.push_back(static_cast<int>(p.x));
            xy.push_back(static_cast<int>(p.y));
        }
        const PointsShape drawn =
            points.size() < 3 && shape != PointsShape::polyline ? PointsShape::polyline : shape;
        finish_step(state,
                    platform_draw_points(state, xy.data(), static_cast<int>(points.size()), drawn),
                    touched_area(state, extent, reach));
        return;
    }
    std::vector<std::vector<Point64>> parts;
    if (shape == PointsShape::polyline || points.size() < 3)
        parts = clip_polyline(points, clip);
    else
        parts.push_back(clip_polygon(points, clip));
    for (const std::vector<Point64>& part : parts) {
        if (part.empty()) continue;
        xy.clear();
        for (const Point64& p : part) {
            xy.push_back(static_cast<int>(p.x));
            xy.push_back(static_cast<int>(p.y));
        }
        // Fewer than three points outline what they are: a point or a line.
        const PointsShape drawn =
            part.size() < 3 && shape != PointsShape::polyline ? PointsShape::polyline : shape;
        if (!finish_step(state, platform_draw_points(state, xy.data(),
                                                     static_cast<int>(part.size()), drawn)))
            return;
    }
    refresh_touched(state, touched_area(state, extent, reach));
}

// Draws the `count` points `xy` (x, y pairs) of a public call, recording the
// error for a bad count or array. Points near the page go to the platform as
// they are; others are clipped first.
void draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    if (count < 0 || count > largest_point_count || (count > 0 && !xy)) {
        record_error(state, error_code::bad_argument);
        return;
    }
    if (count == 0) return;
    const int reach = reach_of(state);
    const Bounds clip = page_bounds(state, reach + 2);
    Bounds extent{xy[0], xy[1], xy[0], xy[1]};
    for (int i = 1; i < count; ++i) {
        extent.left = (std::min)(extent.left, std::int64_t{xy[2 * i]});
        extent.right = (std::max)(extent.right, std::int64_t{xy[2 * i]});
        extent.top = (std::min)(extent.top, std::int64_t{xy[2 * i + 1]});
        extent.bottom = (std::max)(extent.bottom, std::int64_t{xy[2 * i + 1]});
    }
    // Points that all lie on one pixel outline that pixel, whatever the
    // shape: the platform's polygon of no area draws nothing.
    if (extent.left == extent.right && extent.top == extent.bottom) count = 1;
    if (extent.left < clip.left || extent.right > clip.right || extent.top < clip.top ||
        extent.bottom > clip.bottom) {
        std::vector<Point64> points(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) points[i] = Point64{xy[2 * i], xy[2 * i + 1]};
        draw_points(state, points, shape);
        return;
    }
    // Fewer than three points outline what they are: a point or a line.
    const PointsShape drawn = count < 3 && shape != PointsShape::polyline ? PointsShape::polyline
                                                                          : shape;
    finish_step(state, platform_draw_points(state, xy, count, drawn),
                touched_area(state, extent, reach));
}

void polygon_call(int count, const int* points, PointsShape shape) {
    const LibraryGuard guard;
    draw_points(*current_window_state(nullptr), points, count, shape);
}

// Keeps the `count` pixels `pixels` that are on the page, as x, y pairs in
// `xy`; returns how many.
int pixels_on_page(const WindowState& state, const Point64* pixels, int count, int* xy) {
    const Bounds page = page_bounds(state, 0);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Point64& p = pixels[i];
        if (p.x < page.left || p.x > page.right || p.y < page.top || p.y > page.bottom) continue;
        xy[2 * kept] = static_cast<int>(p.x);
        xy[2 * kept + 1] = static_cast<int>(p.y);
        ++kept;
    }
    return kept;
}

// An arc the platform cannot draw as a curve: shorter than its end pieces,
// it is the line between its end pixels; of a radius beyond the platform's
// range, the polyline the core computes. Either way its end pixels are then
// set, whatever the line style.
void draw_arc_by_points(WindowState& state, const ArcGeometry& arc, bool short_arc) {
    const ArcEnds ends = arc_ends(arc);
    if (short_arc) {
        if (!finish_step(state, draw_line_on_page(state, ends.start.x, ends.start.y,
                                                  ends.end.x, ends.end.y)))
            return;
    } else {
        for (const std::vector<Point64>& part :
             arc_parts_near(arc, page_bounds(state, reach_of(state) + 2)))
            draw_points(state, part, PointsShape::polyline);
    }
    const Point64 both[] = {ends.start, ends.end};
    int lit[4];
    const int count = pixels_on_page(state, both, 2, lit);
    if (count > 0) finish_step(state, platform_draw_line(state, false, 0, 0, 0, 0, false, lit, count));
}

// An ellipse, arc or pie slice around (x, y) with radii (rx, ry), sweeping
// `degrees` (null: the whole ellipse).
void curve_call(int x, int y, int rx, int ry, const ArcSweep* degrees, CurveShape shape) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (rx < 0 || ry < 0 || rx > largest_radius || ry > largest_radius) {
        record_error(state, error_code::bad_argument);
        return;
    }
    if (degrees && degrees->sweep == 0) return;
    const std::int64_t cx = x, cy = y;
    const Bounds extent{cx - rx, cy - ry, cx + rx, cy + ry};
    const int reach = reach_of(state);
    const Box touched = touched_area(state, extent, reach);
    if (touched.left == touched.right) return;  // nothing of it is on the page
    if (rx == 0 || ry == 0) {
        // It collapses to the line (or point) between its extreme points.
        draw_points(state, {{extent.left, extent.top}, {extent.right, extent.bottom}},
                    PointsShape::polyline);
        return;
    }
    if (!degrees || degrees->sweep == 360) {
        shape = shape == CurveShape::arc ? CurveShape::ellipse
                : shape == CurveShape::pie ? CurveShape::filled_ellipse
                                           : shape;
        degrees = nullptr;
    }
    // The radials as points far enough out that their direction is exact to
    // well under a pixel on the ellipse; and the pixels that finish the ends.
    int start_x = 0, start_y = 0, end_x = 0, end_y = 0;
    int lit[2 * 16];
    int lit_count = 0;
    if (degrees) {
        const ArcGeometry arc{cx, cy, rx, ry, degrees->start, degrees->sweep};
        const bool short_arc = arc_is_short(arc);
        if (shape == CurveShape::arc && (short_arc || rx > largest_platform_arc_radius ||
                                         ry > largest_platform_arc_radius)) {
            draw_arc_by_points(state, arc, short_arc);
            return;
        }
        const ArcRadials radials = arc_radials(x, y, *degrees);
        start_x = radials.start_x;
        start_y = radials.start_y;
        end_x = radials.end_x;
        end_y = radials.end_y;
        const EndPieces pieces = arc_end_piece_pixels(arc);
        lit_count = pixels_on_page(state, pieces.pixels, pieces.count, lit);
    }
    const Box box{x - rx, y - ry, x + rx + 1, y + ry + 1};
    finish_step(state,
                platform_draw_curve(state, shape, box, start_x, start_y, end_x, end_y, lit,
                                    lit_count),
                touched);
}

}  // namespace

void draw_rectangle(int left, int top, int right, int bottom) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // A closed outline: every corner is joined, none starts or ends.
    const int corners[] = {left, top, right, top, right, bottom, left, bottom};
    draw_points(state, corners, 4, PointsShape::outline);
}

void draw_polyline(int count, const int* points) { polygon_call(count, points, PointsShape::polyline); }

void draw_polygon(int count, const int* points) { polygon_call(count, points, PointsShape::outline); }

void fill_polygon(int count, const int* points) { polygon_call(count, points, PointsShape::filled); }

void draw_circle(int x, int y, int radius) { curve_call(x, y, radius, radius, nullptr, CurveShape::ellipse); }

void draw_ellipse(int x, int y, int x_radius, int y_radius) {
    curve_call(x, y, x_radius, y_radius, nullptr, CurveShape::ellipse);
}

void fill_ellipse(int x, int y, int x_radius, int y_radius) {
    curve_call(x, y, x_radius, y_radius, nullptr, CurveShape::filled_ellipse);
}

void draw_arc(int x, int y, int start_degrees, int end_degrees, int radius) {
    const ArcSweep sweep = arc_sweep(start_degrees, end_degrees);
    curve_call(x, y, radius, radius, &sweep, CurveShape::arc);
}

void draw_elliptical_arc(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius) {
    const ArcSweep sweep = arc_sweep(start_degrees, end_degrees);
    curve_call(x, y, x_radius, y_radius, &sweep, CurveShape::arc);
}

void fill_pie(int x, int y, int start_degrees, int end_degrees, int radius) {
    const ArcSweep sweep = arc_sweep(start_degrees, end_degrees);
    curve_call(x, y, radius, radius, &sweep, CurveShape::pie);
}

void fill_elliptical_pie(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius) {
    const ArcSweep sweep = arc_sweep(start_degrees, end_degrees);
    curve_call(x, y, x_radius, y_radius, &sweep, CurveShape::pie);
}
