// The drawing calls on the active page, under the page lock.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "backends/win32/active_page.h"
#include "backends/win32/draw_operation.h"
#include "core/raster/drawn_once.h"
#include "core/raster_calls.h"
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

// A thick pen's point: a square of its thickness in the pen's colour,
// combined by the drawing operation.
void thick_point(HDC dc, const WindowState& state, int x, int y) {
    const int t = state.line_thickness;
    HBRUSH brush = CreateSolidBrush(pen_color(state));
    if (!brush) return;
    HGDIOBJ before = SelectObject(dc, brush);
    PatBlt(dc, x - t / 2, y - t / 2, t, t, pattern_operation_of(state.draw_operation));
    SelectObject(dc, before);
    DeleteObject(brush);
}

// Pixels the core lights one by one in the pen's colour, around a shape
// that may light them too: in copy they are set after it; otherwise each is
// read before the shape and set after it to that value combined once with
// the pen's colour, whatever the shape did to it, and set in copy whether
// the platform applies its mix mode to single pixels or not.
class LitPixels {
public:
    LitPixels(HDC dc, const WindowState& state, const int* xy, int count)
        : LitPixels(dc, state, xy, count, state.draw_operation) {}
    LitPixels(HDC dc, const WindowState& state, const int* xy, int count,
              DrawOperation operation)
        : dc_(dc), xy_(xy), count_(count), operation_(operation), color_(pen_color(state)) {
        if (operation_ == DrawOperation::copy || count_ <= 0) return;
        if (count_ > near_count) {
            far_.resize(static_cast<std::size_t>(count_));
            before_ = far_.data();
        }
        for (int i = 0; i < count_; ++i) before_[i] = GetPixel(dc_, xy_[2 * i], xy_[2 * i + 1]);
    }
    LitPixels(const LitPixels&) = delete;
    LitPixels& operator=(const LitPixels&) = delete;
    void light() const {
        const int mix = operation_ == DrawOperation::copy ? 0 : SetROP2(dc_, R2_COPYPEN);
        for (int i = 0; i < count_; ++i) {
            COLORREF color = color_;
            if (operation_ != DrawOperation::copy) {
                if (before_[i] == CLR_INVALID) continue;  // outside the clip
                color = combined_color(operation_, before_[i], color_);
            }
            SetPixelV(dc_, xy_[2 * i], xy_[2 * i + 1], color);
        }
        if (mix) SetROP2(dc_, mix);
    }

private:
    static constexpr int near_count = 8;
    HDC dc_;
    const int* xy_;
    int count_;
    DrawOperation operation_;
    COLORREF color_;
    COLORREF near_[near_count] = {};
    COLORREF* before_ = near_;
    std::vector<COLORREF> far_;
};

// A filled shape drawn with an operation other than copy. GDI combines the
// interior and then the outline, so where they meet a pixel would be
// combined twice; instead the shape is drawn in copy over a marker on the
// page's memory and each pixel it drew combined once (raster::DrawnOnce),
// with the colour copy leaves there, as the core's own drawing does.
class FilledOnce {
public:
    // Nothing is done unless `filled` (or another shape that would light a
    // pixel twice).
    FilledOnce(HDC dc, WindowState& state, bool filled, const int* xy, int count, const Box* box)
        : dc_(dc), operation_(state.draw_operation) {
        std::uint32_t* bits = platform_of(state).page_bits[state.active_page.load()];
        if (!filled || operation_ == DrawOperation::copy || !bits) return;
        surface_ = raster::Surface{bits, state.width, state.height, state.width, operation_};
        GdiFlush();
        once_.emplace(surface_, raster_calls::reach_of(surface_, state, xy, count, box));
        if (once_->held()) SetROP2(dc_, R2_COPYPEN);
    }
    ~FilledOnce() {
        if (!once_ || !once_->held()) return;
        GdiFlush();
        SetROP2(dc_, pen_mix_of(operation_));
        once_.reset();  // combines
    }
    FilledOnce(const FilledOnce&) = delete;
    FilledOnce& operator=(const FilledOnce&) = delete;
    // The operation the shape's own pixels are drawn with meanwhile.
    DrawOperation drawing() const {
        return once_ && once_->held() ? DrawOperation::copy : operation_;
    }

private:
    HDC dc_;
    DrawOperation operation_;
    raster::Surface surface_{};
    std::optional<raster::DrawnOnce> once_;
};

}  // namespace

bool win32_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    const LitPixels extras(dc, state, extra_xy, extra_count);
    if (!segment) {
        extras.light();
        return true;
    }
    if (x1 == x2 && y1 == y2 && thick_pen(state)) {
        thick_point(dc, state, x1, y1);
        extras.light();
        return true;
    }
    // Polyline leaves the page's drawing position alone.
    const bool light_in_line = light_end && cosmetic_solid_pen(state);
    const int end_xy[2] = {x2, y2};
    const bool light_after = light_end && !light_in_line && !thick_pen(state);
    const LitPixels end(dc, state, end_xy, light_after ? 1 : 0);
    const POINT points[3] = {{x1, y1}, {x2, y2}, {x2 + 1, y2}};
    Polyline(dc, points, light_in_line ? 3 : 2);
    end.light();
    extras.light();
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
            LitPixels(dc, state, xy, 1).light();
        return true;
    }
    switch (shape) {
    case PointsShape::polyline:
        Polyline(dc, points, total);
        break;
    case PointsShape::outline: {
        // A one-pixel outline along one row or column goes back over itself.
        const FilledOnce once(dc, state, !thick_pen(state) && raster_calls::on_one_line(xy, count),
                              xy, count, nullptr);
        if (outline_as_line) {
            Polyline(dc, points, total);
            break;
        }
        const HollowBrush hollow(dc);
        Polygon(dc, points, count);
        break;
    }
    case PointsShape::filled: {
        const FilledOnce once(dc, state, true, xy, count, nullptr);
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
    const bool filled = shape == CurveShape::filled_ellipse || shape == CurveShape::pie;
    const FilledOnce once(dc, state, filled, lit_xy, lit_count, &box);
    const LitPixels lit(dc, state, lit_xy, lit_count, once.drawing());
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
    lit.light();
    return true;
}

bool win32_fill_bar(WindowState& state, const Box& area) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // The page's own brush, as FillRect would use it, without selecting it
    // in and out, combined by the drawing operation.
    const FillColour colour(dc, state);
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
           pattern_operation_of(state.draw_operation));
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
