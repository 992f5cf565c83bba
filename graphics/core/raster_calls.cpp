/*
 * Connects the core's page-holding drawing calls to the rasteriser. Each core_ function takes the
 * active page through LockedPage, returns false when it cannot hold it and true without drawing
 * when the page has no pixels, then turns the page memory into a raster::Surface. The raster_calls
 * functions give that surface the record's drawing operation. Drawings that may touch a pixel more
 * than once are drawn through a raster::DrawnOnce surface bounded by reach_of, the clipped page
 * area the drawing can reach. fill_bar never uses DrawnOnce.
 */
#include "core/raster_calls.h"

#include <algorithm>
#include <cstdint>

#include "core/page_drawing.h"
#include "core/page_guard.h"
#include "core/raster/drawn_once.h"
#include "core/raster/raster.h"
#include "core/raster/target.h"

namespace {

// The operation stays at the Surface default, copy; combining sets the record's operation.
raster::Surface surface_of(const PageMemory& page) {
    return raster::Surface{page.pixels, page.width, page.height, page.stride};
}

// `page` drawn on with the record's drawing operation.
raster::Surface combining(const raster::Surface& page, const WindowState& state) {
    raster::Surface surface = page;
    surface.operation = state.draw_operation;
    return surface;
}

// A stock pen, or any thickness of 1 or less (zero or negative included), draws one pixel wide.
int pen_width(const WindowState& state) {
    return state.stock_pen || state.line_thickness <= 1 ? 1 : state.line_thickness;
}

}  // namespace

// Grown by the farthest a thick line's mitre, cap or point reaches from its
// points: a mitre is bevelled past ten widths, so its tip is at most five
// widths from its corner.
raster::Rect raster_calls::reach_of(const raster::Surface& page, const WindowState& state,
                                    const int* xy, int count, const Box* box) {
    // These start inverted so the first point sets all four. With no points and no box, left stays
    // above right and the result is the zero rectangle.
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    const auto take = [&](std::int64_t x, std::int64_t y) {
        left = (std::min)(left, x);
        right = (std::max)(right, x);
        top = (std::min)(top, y);
        bottom = (std::max)(bottom, y);
    };
    for (int i = 0; i < count; ++i) take(xy[2 * i], xy[2 * i + 1]);
    if (box) {
        take(box->left, box->top);
        take(box->right, box->bottom);
    }
    const raster::Target target = raster::target_of(page, state);
    raster::Rect area = target.clip;
    if (left > right) return raster::Rect{0, 0, 0, 0};
    // For example, a pen 4 wide gives 26 pixels, past the 20 a mitre tip can reach.
    const std::int64_t margin = 6 * std::int64_t{pen_width(state)} + 2;
    // Clamps in 64 bits before narrowing, so a coordinate far off the page cannot overflow the
    // int.
    const auto cut = [](std::int64_t v, int lo, int hi) {
        return static_cast<int>((std::max)(std::int64_t{lo}, (std::min)(std::int64_t{hi}, v)));
    };
    area.left = cut(left + target.origin_x - margin, area.left, area.right);
    // Plus one since right is exclusive; clamping against the left just set keeps left no greater
    // than right.
    area.right = cut(right + target.origin_x + margin + 1, area.left, area.right);
    area.top = cut(top + target.origin_y - margin, area.top, area.bottom);
    area.bottom = cut(bottom + target.origin_y + margin + 1, area.top, area.bottom);
    return area;
}


// With fewer than two points both flags stay true, so the answer is true; (0,5), (9,5) and (3,5)
// share row 5.
bool raster_calls::on_one_line(const int* xy, int count) {
    bool row = true, column = true;
    for (int i = 1; i < count; ++i) {
        row = row && xy[2 * i + 1] == xy[1];
        column = column && xy[2 * i] == xy[0];
    }
    return row || column;
}


namespace raster_calls {

void draw_line(const raster::Surface& page, const WindowState& state, bool segment, int x1,
               int y1, int x2, int y2, bool light_end, const int* extra_xy, int extra_count) {
    const raster::Surface surface = combining(page, state);
    // A one-pixel line lights each of its pixels once.
    if (pen_width(state) == 1 && extra_count == 0) {
        raster::draw_line(surface, state, segment, x1, y1, x2, y2, light_end, nullptr, 0);
        return;
    }
    // Otherwise the drawing goes through a DrawnOnce surface bounded by the area that the extra
    // points, and also the two ends when `segment` is set, can reach.
    const int ends[4] = {x1, y1, x2, y2};
    raster::Rect area = reach_of(surface, state, extra_xy, extra_count, nullptr);
    if (segment) {
        const raster::Rect line = reach_of(surface, state, ends, 2, nullptr);
        // An empty rectangle is left out of the union, since its zeros would stretch the box to
        // the page corner.
        if (area.empty())
            area = line;
        else if (!line.empty())
            area = raster::Rect{(std::min)(area.left, line.left), (std::min)(area.top, line.top),
                                (std::max)(area.right, line.right),
                                (std::max)(area.bottom, line.bottom)};
    }
    const raster::DrawnOnce once(surface, area);
    raster::draw_line(once.surface(), state, segment, x1, y1, x2, y2, light_end, extra_xy,
                      extra_count);
}

void draw_points(const raster::Surface& page, const WindowState& state, const int* xy, int count,
                 PointsShape shape) {
    const raster::Surface surface = combining(page, state);
    // One-pixel polylines and outlines light each pixel once, but where they
    // cross themselves (as the platform's own lines do); one that only goes
    // back along a row or column is drawn once.
    if (pen_width(state) == 1 && shape != PointsShape::filled && !on_one_line(xy, count)) {
        raster::draw_points(surface, state, xy, count, shape);
        return;
    }
    const raster::DrawnOnce once(surface, reach_of(surface, state, xy, count, nullptr));
    raster::draw_points(once.surface(), state, xy, count, shape);
}

void draw_curve(const raster::Surface& page, const WindowState& state, CurveShape shape,
                const Box& box, int start_x, int start_y, int end_x, int end_y,
                const int* lit_xy, int lit_count) {
    const raster::Surface surface = combining(page, state);
    // The box is passed along with the lit ends, so the reach spans the box as well as those
    // points.
    const raster::DrawnOnce once(surface, reach_of(surface, state, lit_xy, lit_count, &box));
    raster::draw_curve(once.surface(), state, shape, box, start_x, start_y, end_x, end_y);
    // The ends the core decided the curve lights, in the pen's colour.
    if (lit_count > 0)
        raster::draw_line(once.surface(), state, false, 0, 0, 0, 0, false, lit_xy, lit_count);
}

void fill_bar(const raster::Surface& page, const WindowState& state, const Box& area) {
    // A bar's spans do not meet: each pixel is combined as it is filled.
    raster::fill_bar(combining(page, state), state, area);
}

}  // namespace raster_calls

// Returns false only when the page cannot be held; a held page without pixel memory draws nothing
// yet returns true.
bool core_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                    bool light_end, const int* extra_xy, int extra_count) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster_calls::draw_line(surface_of(page.memory()), state, segment, x1, y1, x2, y2, light_end,
                            extra_xy, extra_count);
    return true;
}

bool core_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster_calls::draw_points(surface_of(page.memory()), state, xy, count, shape);
    return true;
}

bool core_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                     int start_y, int end_x, int end_y, const int* lit_xy, int lit_count) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster_calls::draw_curve(surface_of(page.memory()), state, shape, box, start_x, start_y,
                             end_x, end_y, lit_xy, lit_count);
    return true;
}

// Same held-page and missing-memory results as core_draw_line.
bool core_fill_bar(WindowState& state, const Box& area) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (!page.memory().pixels) return true;
    raster_calls::fill_bar(surface_of(page.memory()), state, area);
    return true;
}
