// The drawing calls of the seam: the backend's entry when it has one, the
// core's drawing into page memory otherwise.
#include "core/page_drawing.h"

// When the backend's table sets this entry, the call goes there; otherwise the core rasterises
// into page memory. Each of the four calls chooses on its own, so a backend may supply any subset.
bool platform_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count) {
    if (const auto draw = backend().draw_line)
        return draw(state, segment, x1, y1, x2, y2, light_end, extra_xy, extra_count);
    return core_draw_line(state, segment, x1, y1, x2, y2, light_end, extra_xy, extra_count);
}

// The points are x, y pairs in `xy`, `count` points in all, passed through unchanged to whichever
// drawer is chosen.
bool platform_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    if (const auto draw = backend().draw_points) return draw(state, xy, count, shape);
    return core_draw_points(state, xy, count, shape);
}

bool platform_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                         int start_y, int end_x, int end_y, const int* lit_xy, int lit_count) {
    if (const auto draw = backend().draw_curve)
        return draw(state, shape, box, start_x, start_y, end_x, end_y, lit_xy, lit_count);
    return core_draw_curve(state, shape, box, start_x, start_y, end_x, end_y, lit_xy, lit_count);
}

// The same choice applies here: the backend's fill_bar when set, the core's fill of `area`
// otherwise.
bool platform_fill_bar(WindowState& state, const Box& area) {
    if (const auto fill = backend().fill_bar) return fill(state, area);
    return core_fill_bar(state, area);
}
