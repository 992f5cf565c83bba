// The drawing calls on the active page, under the page lock.
#include <cstring>

#include "core/colors.h"
#include "platform/platform.h"
#include "platform/win32/active_page.h"

bool platform_draw_line(WindowState& state, int x1, int y1, int x2, int y2) {
    ActivePage page(state);
    if (!page.held()) return false;
    if (HDC dc = page.dc()) {
        // The drawing position stays where it was.
        POINT kept;
        MoveToEx(dc, x1, y1, &kept);
        LineTo(dc, x2, y2);
        MoveToEx(dc, kept.x, kept.y, nullptr);
    }
    return true;
}

bool platform_draw_polyline(WindowState& state, const int* xy, int count) {
    POINT points[16];
    if (count < 0 || count > 16) return true;
    for (int i = 0; i < count; ++i) points[i] = POINT{xy[2 * i], xy[2 * i + 1]};
    ActivePage page(state);
    if (!page.held()) return false;
    if (HDC dc = page.dc()) Polyline(dc, points, count);
    return true;
}

bool platform_fill_bar(WindowState& state, const Box& area) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // Hatch lines and pattern bits take the text colour: the fill colour for
    // the fill, the drawing colour again after it.
    SetTextColor(dc, resolve_color(state.fill_color));
    const RECT rect{area.left, area.top, area.right, area.bottom};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    SetTextColor(dc, resolve_color(state.draw_color));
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
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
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
