// The drawing calls on the active page, under the page lock.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/colors.h"
#include "core/flood_fill.h"
#include "core/backend.h"
#include "backends/win32/active_page.h"

namespace {

// The colour of what the pen draws.
COLORREF pen_color(const WindowState& state) {
    return state.stock_pen ? RGB(255, 255, 255) : state.line_rgb;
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
        : dc_(solid_fill(state) ? nullptr : dc), after_(state.draw_rgb) {
        if (dc_) SetTextColor(dc_, state.fill_rgb);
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

bool platform_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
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

bool platform_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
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

bool platform_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                         int start_y, int end_x, int end_y) {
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
    return true;
}

bool platform_fill_bar(WindowState& state, const Box& area) {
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

bool platform_put_pixel(WindowState& state, int x, int y, Rgb color) {
    const ActivePagePixels page(state);
    if (!page.held()) return false;
    // The page's origin is the viewport's; what is off the page is dropped
    // (the clip rectangle was applied by the caller).
    if (std::uint32_t* pixel = page.at(static_cast<long long>(x) + state.viewport_left,
                                       static_cast<long long>(y) + state.viewport_top))
        *pixel = swap_red_blue(color);
    return true;
}

bool platform_get_pixel(WindowState& state, int x, int y, Rgb& color, bool& on_page) {
    const ActivePagePixels page(state);
    if (!page.held()) return false;
    const std::uint32_t* pixel = page.at(static_cast<long long>(x) + state.viewport_left,
                                         static_cast<long long>(y) + state.viewport_top);
    on_page = pixel != nullptr;
    if (pixel) color = swap_red_blue(*pixel);
    return true;
}

bool platform_flood_fill(WindowState& state, int x, int y, Rgb border, bool& out_of_memory,
                         Box& filled) {
    out_of_memory = false;
    filled = Box{0, 0, 0, 0};
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    const std::uint32_t* pixels = platform_of(state).page_bits[state.active_page.load()];
    if (!dc || !pixels) return true;
    const int width = state.width, height = state.height;
    const long long device_x = static_cast<long long>(x) + state.viewport_left;
    const long long device_y = static_cast<long long>(y) + state.viewport_top;
    if (device_x < 0 || device_y < 0 || device_x >= width || device_y >= height) return true;
    Box limit{0, 0, width, height};
    if (state.viewport_clip)
        limit = Box{(std::max)(state.viewport_left, 0), (std::max)(state.viewport_top, 0),
                    (std::min)(state.viewport_right, width),
                    (std::min)(state.viewport_bottom, height)};
    // The area is found on the page's own pixels, then painted with the
    // page's brush, so every fill style fills it.
    std::vector<FillSpan> spans;
    if (!flood_fill_spans(pixels, width, height, limit, static_cast<int>(device_x),
                          static_cast<int>(device_y), swap_red_blue(border), spans)) {
        out_of_memory = true;
        return true;
    }
    if (spans.empty()) return true;
    const FillColour colour(dc, state);
    Box area{width, height, 0, 0};
    // Spans of equal extent on consecutive rows fill as one rectangle.
    std::sort(spans.begin(), spans.end(), [](const FillSpan& a, const FillSpan& b) {
        if (a.left != b.left) return a.left < b.left;
        if (a.right != b.right) return a.right < b.right;
        return a.y < b.y;
    });
    for (size_t i = 0; i < spans.size();) {
        const FillSpan& first = spans[i];
        size_t next = i + 1;
        while (next < spans.size() && spans[next].left == first.left &&
               spans[next].right == first.right &&
               spans[next].y == first.y + static_cast<int>(next - i))
            ++next;
        const int rows = static_cast<int>(next - i);
        // Spans are device pixels; the page draws in viewport coordinates.
        PatBlt(dc, first.left - state.viewport_left, first.y - state.viewport_top,
               first.right - first.left, rows, PATCOPY);  // the page's brush
        area.left = (std::min)(area.left, first.left);
        area.right = (std::max)(area.right, first.right);
        area.top = (std::min)(area.top, first.y);
        area.bottom = (std::max)(area.bottom, first.y + rows);
        i = next;
    }
    filled = Box{area.left - state.viewport_left, area.top - state.viewport_top,
                 area.right - state.viewport_left, area.bottom - state.viewport_top};
    return true;
}

bool platform_draw_text(WindowState& state, int x, int y, const char* text) {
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

bool platform_measure_text(WindowState& state, const char* text, bool with_ascent,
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
