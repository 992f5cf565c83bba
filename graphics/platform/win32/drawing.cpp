// The drawing calls on the active page, under the page lock.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/colors.h"
#include "core/flood_fill.h"
#include "platform/platform.h"
#include "platform/win32/active_page.h"

namespace {

// The colour of what the pen draws.
COLORREF pen_color(const WindowState& state) {
    // The stock pen always draws white; any other pen draws in line_rgb.
    return state.stock_pen ? RGB(255, 255, 255) : state.line_rgb;
}

// A thickness of 1 or less, or the stock pen, counts as thin.
bool thick_pen(const WindowState& state) { return !state.stock_pen && state.line_thickness > 1; }

// Fills and outlines with the page's brush: hatch lines and pattern bits take
// the text colour, so it is the fill colour for the fill and the drawing
// colour again after it.
class FillColour {
public:
    // The colour put back is the record's draw_rgb, not whatever text colour the DC had before, so
    // after every fill the page's text colour is the drawing colour.
    FillColour(HDC dc, const WindowState& state) : dc_(dc), after_(state.draw_rgb) {
        SetTextColor(dc_, state.fill_rgb);
    }
    ~FillColour() { SetTextColor(dc_, after_); }
    FillColour(const FillColour&) = delete;
    FillColour& operator=(const FillColour&) = delete;
private:
    HDC dc_;
    COLORREF after_;
};

// Outlines without filling for the scope.
class HollowBrush {
public:
    // The stock null brush is selected and the previous brush put back on leaving; a stock object
    // needs no deletion.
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
    // The square starts half the thickness before the point, and FillRect leaves out its right and
    // bottom edges: thickness 4 at (10, 10) gives 8..12, filling pixels 8 to 11; thickness 3 gives
    // 9..12, filling 9 to 11, centred on 10.
    const RECT square{x - t / 2, y - t / 2, x - t / 2 + t, y - t / 2 + t};
    HBRUSH brush = CreateSolidBrush(pen_color(state));
    // Without a brush the point is silently not drawn.
    if (!brush) return;
    FillRect(dc, &square, brush);
    DeleteObject(brush);
}

}  // namespace

// Returns false only when the page lock is not had; with no page DC nothing is drawn and the call
// still succeeds.
bool platform_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // The extra points are plain pixels in the pen's colour, drawn before the segment and whatever
    // the pen's thickness; with segment false they are all that is drawn.
    for (int i = 0; i < extra_count; ++i)
        SetPixelV(dc, extra_xy[2 * i], extra_xy[2 * i + 1], pen_color(state));
    if (!segment) return true;
    // A zero-length thick line becomes a square, since LineTo from a point to itself draws
    // nothing.
    if (x1 == x2 && y1 == y2 && thick_pen(state)) {
        thick_point(dc, state, x1, y1);
        return true;
    }
    // The drawing position of the page is not the library's: keep it.
    POINT kept;
    MoveToEx(dc, x1, y1, &kept);
    LineTo(dc, x2, y2);
    MoveToEx(dc, kept.x, kept.y, nullptr);
    // LineTo leaves out its end point, so a thin line sets it here when asked.
    if (light_end && !thick_pen(state)) SetPixelV(dc, x2, y2, pen_color(state));
    return true;
}

bool platform_draw_points(WindowState& state, const int* xy, int count, PointsShape shape) {
    // Nothing is drawn for no points, and the lock is not even taken.
    if (count <= 0) return true;
    // Kept between calls: most calls then allocate nothing.
    thread_local std::vector<POINT> points;
    points.resize(static_cast<size_t>(count));
    // The copy is made before the page is taken, so the lock is not held while it runs.
    for (int i = 0; i < count; ++i) points[i] = POINT{xy[2 * i], xy[2 * i + 1]};
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // A single point is a pixel or a thick square; Polyline and Polygon need at least two points.
    if (count == 1) {
        if (thick_pen(state))
            thick_point(dc, state, points[0].x, points[0].y);
        else
            SetPixelV(dc, points[0].x, points[0].y, pen_color(state));
        return true;
    }
    switch (shape) {
    case PointsShape::polyline:
        Polyline(dc, points.data(), count);
        // Polyline also leaves out its last point; it is added only for the stock pen or a thin
        // pen with line_style 0.
        if (!thick_pen(state) && (state.stock_pen || state.line_style == 0))
            SetPixelV(dc, points.back().x, points.back().y, pen_color(state));
        break;
    case PointsShape::outline: {
        // Outline draws the polygon's edges with the pen and nothing inside.
        const HollowBrush hollow(dc);
        Polygon(dc, points.data(), count);
        break;
    }
    case PointsShape::filled: {
        // The fill takes the fill colour for hatch and pattern bits, and the text colour goes back
        // after the Polygon.
        const FillColour colour(dc, state);
        Polygon(dc, points.data(), count);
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
        // Ellipse and its box take the page's logical coordinates; the right and bottom sides
        // bound the figure.
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
    case CurveShape::filled_ellipse: {
        const FillColour colour(dc, state);
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
    case CurveShape::arc:
        // An arc uses the pen only, so no brush setup is needed.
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
    const FillColour colour(dc, state);
    const RECT rect{area.left, area.top, area.right, area.bottom};
    // The page's current brush is used as it is, so the bar has the same hatch or pattern as other
    // fills.
    FillRect(dc, &rect, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    return true;
}

bool platform_put_pixel(WindowState& state, int x, int y, Rgb color) {
    ActivePage page(state);
    if (!page.held()) return false;
    if (HDC dc = page.dc()) SetPixelV(dc, x, y, color);
    return true;
}

bool platform_get_pixel(WindowState& state, int x, int y, Rgb& color, bool& on_page) {
    ActivePage page(state);
    if (!page.held()) return false;
    // on_page is cleared before any early return, while color is left untouched when no pixel is
    // read.
    on_page = false;
    HDC dc = page.dc();
    if (!dc) return true;
    // Off the page the platform answers CLR_INVALID, which no pixel is.
    const COLORREF pixel = GetPixel(dc, x, y);
    if (pixel == CLR_INVALID) return true;
    // The top byte is masked off so the colour holds only red, green and blue.
    color = pixel & 0xFFFFFF;
    on_page = true;
    return true;
}

bool platform_flood_fill(WindowState& state, int x, int y, Rgb border, bool& out_of_memory,
                         Box& filled) {
    out_of_memory = false;
    filled = Box{0, 0, 0, 0};
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    const int width = state.width, height = state.height;
    // The point arrives in viewport coordinates and the copy is in device pixels: with
    // viewport_left 100, x = -5 is device column 95. The sum is taken in long long so it cannot
    // overflow.
    const long long device_x = static_cast<long long>(x) + state.viewport_left;
    const long long device_y = static_cast<long long>(y) + state.viewport_top;
    // A start off the page fills nothing and leaves the box empty.
    if (device_x < 0 || device_y < 0 || device_x >= width || device_y >= height) return true;
    Box limit{0, 0, width, height};
    // With clipping, the viewport is clamped to the page: viewport_right 900 on a 640-wide page
    // gives 640.
    if (state.viewport_clip)
        limit = Box{(std::max)(state.viewport_left, 0), (std::max)(state.viewport_top, 0),
                    (std::min)(state.viewport_right, width),
                    (std::min)(state.viewport_bottom, height)};
    std::vector<std::uint32_t> pixels;
    std::vector<FillSpan> spans;
    try {
        // The count is multiplied in size_t so a large page cannot overflow an int; a failed
        // allocation is reported through out_of_memory.
        pixels.resize(static_cast<size_t>(width) * height);
    } catch (const std::bad_alloc&) {
        out_of_memory = true;
        return true;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the copy top-down, so row 0 is the page's top row, as device y
    // counts.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    // GetDIBits returns the number of rows copied; anything short of the whole page fills nothing
    // and reports no shortage of memory.
    if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                  DIB_RGB_COLORS) != height)
        return true;
    // The copy holds 0x00RRGGBB; the border colour is 0x00BBGGRR.
    const std::uint32_t border_copy =
        ((border & 0xFF) << 16) | (border & 0xFF00) | ((border >> 16) & 0xFF);
    // With border 0x00112233 the copy is compared against 0x00332211.
    if (!flood_fill_spans(pixels.data(), width, height, limit, static_cast<int>(device_x),
                          static_cast<int>(device_y), border_copy, spans)) {
        out_of_memory = true;
        return true;
    }
    if (spans.empty()) return true;
    // Swapping with an empty vector gives the page copy's memory back before drawing, which clear
    // would not.
    std::vector<std::uint32_t>().swap(pixels);
    const FillColour colour(dc, state);
    HBRUSH brush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
    // The box starts inverted, left at the width and right at 0, so the first span sets all four
    // sides.
    Box area{width, height, 0, 0};
    // Spans of equal extent on consecutive rows fill as one rectangle.
    std::sort(spans.begin(), spans.end(), [](const FillSpan& a, const FillSpan& b) {
        // Sorting by left, then right, then y puts spans of the same extent next to each other in
        // row order.
        if (a.left != b.left) return a.left < b.left;
        if (a.right != b.right) return a.right < b.right;
        return a.y < b.y;
    });
    for (size_t i = 0; i < spans.size();) {
        const FillSpan& first = spans[i];
        size_t next = i + 1;
        // Only spans on consecutive rows join: the same extent on rows 5, 6 and 7 is one rectangle
        // of 3 rows, while rows 5, 6 and 8 give two rectangles.
        while (next < spans.size() && spans[next].left == first.left &&
               spans[next].right == first.right &&
               spans[next].y == first.y + static_cast<int>(next - i))
            ++next;
        const int rows = static_cast<int>(next - i);
        // Spans are device pixels; the page draws in viewport coordinates.
        const RECT rect{first.left - state.viewport_left, first.y - state.viewport_top,
                        first.right - state.viewport_left, first.y + rows - state.viewport_top};
        FillRect(dc, &rect, brush);
        area.left = (std::min)(area.left, first.left);
        area.right = (std::max)(area.right, first.right);
        area.top = (std::min)(area.top, first.y);
        // The bottom is exclusive, like the rectangle's: a run from row 5 of 3 rows ends at 8.
        area.bottom = (std::max)(area.bottom, first.y + rows);
        i = next;
    }
    // The box is returned in viewport coordinates, shifted the same way as the rectangles.
    filled = Box{area.left - state.viewport_left, area.top - state.viewport_top,
                 area.right - state.viewport_left, area.bottom - state.viewport_top};
    return true;
}

bool platform_draw_text(WindowState& state, int x, int y, const char* text) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    // A null text draws nothing and still succeeds.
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
    // The extent is cleared first, so every early return leaves it all zero.
    extent = TextExtent{};
    // The font's own measuring DC: a style used before is measured with no
    // selection into the page (it selects the font when it draws text).
    const PageGuard guard(platform_of(state).page_lock);
    if (!guard.held()) return false;
    // The measuring DC belongs to the active page's font; it is fetched under the page lock, but
    // the page itself is not taken.
    HDC dc = text_measuring_dc(state, state.active_page.load());
    if (!dc) return true;
    SIZE size{};
    TEXTMETRICA metrics{};
    // Without with_ascent the metrics stay zero-initialised, so ascent comes back 0.
    if (!GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size) ||
        (with_ascent && !GetTextMetricsA(dc, &metrics)))
        return true;
    extent.along = size.cx;
    extent.across = size.cy;
    extent.ascent = metrics.tmAscent;
    return true;
}
