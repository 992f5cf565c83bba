// The drawing calls on the active page, under the page lock.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "backends/win32/active_page.h"
#include "backends/win32/gdi_numbers.h"
#include "backends/win32/win32_backend.h"

namespace {

// The colour of what the pen draws.
COLORREF pen_color(const WindowState& state) {
    return state.stock_pen ? RGB(255, 255, 255) : colorref_of(state.line_rgb);
}

bool thick_pen(const WindowState& state) { return !state.stock_pen && state.line_thickness > 1; }

// True for the one-pixel solid pen, a cosmetic pen: it lights every pixel of
// a segment but its last, so one more point, one pixel to the right of a
// line's last, lights that last point in the same GDI call.
bool cosmetic_solid_pen(const WindowState& state) {
    return state.stock_pen || (state.line_thickness <= 1 && state.line_style == 0);
}

// True when the page's brush is a solid colour, which the text colour does
// not change: the empty and solid fill styles.
bool solid_fill(const WindowState& state) {
    return state.stock_brush || state.fill_style == 0 || state.fill_style == 1;
}

// Fills and outlines with the page's brush: hatch lines and pattern bits take
// the text colour, so it is the fill colour for the fill and the drawing
// colour again after it. A solid brush needs neither.
class FillColour {
public:
    FillColour(HDC dc, const WindowState& state)
        : dc_(solid_fill(state) ? nullptr : dc), after_(colorref_of(state.draw_rgb)) {
        if (dc_) SetTextColor(dc_, colorref_of(state.fill_rgb));
    }
    ~FillColour() {
        if (dc_) SetTextColor(dc_, after_);
    }
    FillColour(const FillColour&) = delete;
    FillColour& operator=(const FillColour&) = delete;
private:
    HDC dc_;
    COLORREF after_;
};

// Outlines without filling for the scope.
class HollowBrush {
public:
    explicit HollowBrush(HDC dc) : dc_(dc), before_(SelectObject(dc, GetStockObject(NULL_BRUSH))) {}
    ~HollowBrush() { SelectObject(dc_, before_); }
    HollowBrush(const HollowBrush&) = delete;
    HollowBrush& operator=(const HollowBrush&) = delete;
private:
    HDC dc_;
    HGDIOBJ before_;
};

// A thick pen's point: a square of its thickness in the pen's colour.
void thick_point(HDC dc, const WindowState& state, int x, int y) {
    const int t = state.line_thickness;
    const RECT square{x - t / 2, y - t / 2, x - t / 2 + t, y - t / 2 + t};
    HBRUSH brush = CreateSolidBrush(pen_color(state));
    if (!brush) return;
    FillRect(dc, &square, brush);
    DeleteObject(brush);
}

}  // namespace

bool win32_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    for (int i = 0; i < extra_count; ++i)
        SetPixelV(dc, extra_xy[2 * i], extra_xy[2 * i + 1], pen_color(state));
    if (!segment) return true;
    if (x1 == x2 && y1 == y2 && thick_pen(state)) {
        thick_point(dc, state, x1, y1);
        return true;
    }
    // Polyline leaves the page's drawing position alone.
    const bool light_in_line = light_end && cosmetic_solid_pen(state);
    const POINT points[3] = {{x1, y1}, {x2, y2}, {x2 + 1, y2}};
    Polyline(dc, points, light_in_line ? 3 : 2);
    if (light_end && !light_in_line && !thick_pen(state)) SetPixelV(dc, x2, y2, pen_color(state));
    return true;
}

bool win32_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    if (count <= 0) return true;
    // With the one-pixel solid pen a polyline's last point is lit through
    // one more point (see cosmetic_solid_pen), and an outline is a polyline
    // back to its first point: the same pixels as a polygon without a brush
    // to swap.
    const bool cosmetic = count > 1 && cosmetic_solid_pen(state);
    const bool light_last = cosmetic && shape == PointsShape::polyline;
    const bool outline_as_line = cosmetic && shape == PointsShape::outline;
    const int total = count + (light_last || outline_as_line ? 1 : 0);
    // Small shapes need no allocation.
    POINT near_points[32];
    std::vector<POINT> far_points;
    POINT* points = near_points;
    if (total > 32) {
        far_points.resize(static_cast<size_t>(total));
        points = far_points.data();
    }
    for (int i = 0; i < count; ++i) points[i] = POINT{xy[2 * i], xy[2 * i + 1]};
    if (light_last) points[count] = POINT{points[count - 1].x + 1, points[count - 1].y};
    if (outline_as_line) points[count] = points[0];
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    if (count == 1) {
        if (thick_pen(state))
            thick_point(dc, state, points[0].x, points[0].y);
        else
            SetPixelV(dc, points[0].x, points[0].y, pen_color(state));
        return true;
    }
    switch (shape) {
    case PointsShape::polyline:
        Polyline(dc, points, total);
        break;
    case PointsShape::outline: {
        if (outline_as_line) {
            Polyline(dc, points, total);
            break;
        }
        const HollowBrush hollow(dc);
        Polygon(dc, points, count);
        break;
    }
    case PointsShape::filled: {
        const FillColour colour(dc, state);
        Polygon(dc, points, count);
        break;
    }
    }
    return true;
}

bool win32_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                      int start_y, int end_x, int end_y, const int* lit_xy, int lit_count) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    switch (shape) {
    case CurveShape::ellipse: {
        const HollowBrush hollow(dc);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
    case CurveShape::filled_ellipse: {
        const FillColour colour(dc, state);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
    case CurveShape::arc:
        Arc(dc, box.left, box.top, box.right, box.bottom, start_x, start_y, end_x, end_y);
        break;
    case CurveShape::pie: {
        const FillColour colour(dc, state);
        Pie(dc, box.left, box.top, box.right, box.bottom, start_x, start_y, end_x, end_y);
        break;
    }
    }
    for (int i = 0; i < lit_count; ++i)
        SetPixelV(dc, lit_xy[2 * i], lit_xy[2 * i + 1], pen_color(state));
    return true;
}

bool win32_fill_bar(WindowState& state, const Box& area) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // The page's own brush, as FillRect would use it, without selecting it
    // in and out.
    const FillColour colour(dc, state);
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
    return true;
}

bool win32_draw_text(WindowState& state, int x, int y, const char* text) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc || !text) return true;
    // The pages stay opaque for hatch and pattern gaps; see-through text
    // changes the mode for its own output only.
    if (!state.text_opaque) SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
    if (!state.text_opaque) SetBkMode(dc, OPAQUE);
    return true;
}

bool win32_measure_text(WindowState& state, const char* text, bool with_ascent,
                           TextExtent& extent) {
    extent = TextExtent{};
    // The font's own measuring DC: a style used before is measured with no
    // selection into the page (it selects the font when it draws text).
    const PageGuard guard(platform_of(state).page_lock);
    if (!guard.held()) return false;
    HDC dc = text_measuring_dc(state, state.active_page.load());
    if (!dc) return true;
    SIZE size{};
    TEXTMETRICA metrics{};
    if (!GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size) ||
        (with_ascent && !GetTextMetricsA(dc, &metrics)))
        return true;
    extent.along = size.cx;
    extent.across = size.cy;
    extent.ascent = metrics.tmAscent;
    return true;
}
