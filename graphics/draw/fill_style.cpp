/*
 * Turns fill style numbers into GDI brushes and selects the chosen one on the current window's
 * active page. make_fill_brush sorts a style into one of four kinds: background-solid (0), solid
 * (1), hatched through fill_hatch_for, or bitmap through fill_pattern_for. Together these kinds
 * cover 0..11, so it gives null only outside that range.
 */
#include "draw/fill_style.h"

#include "draw/colors.h"
#include "graphics.h"
#include "window/window_state.h"

const FillPattern fill_pattern_bitmaps[5] = {
    {4, {0x1F, 0x3E, 0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F}},
    {5, {0xF8, 0x7C, 0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1}},
    {9, {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC}},
    {10, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {11, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
};

const FillPattern* fill_pattern_for(int style) {
    for (const FillPattern& pattern : fill_pattern_bitmaps)
        if (pattern.style == style) return &pattern;
    return nullptr;
}

int fill_hatch_for(int style) {
    switch (style) {
    case 2: return HS_HORIZONTAL;
    case 3: return HS_BDIAGONAL;
    case 6: return HS_FDIAGONAL;
    case 7: return HS_CROSS;
    case 8: return HS_DIAGCROSS;
    default: return -1;
    }
}

HBRUSH make_fill_brush(int style, COLORREF color, COLORREF background) {
    if (style == 0) return CreateSolidBrush(background);
    if (style == 1) return CreateSolidBrush(color);
    const int hatch = fill_hatch_for(style);
    if (hatch >= 0) return CreateHatchBrush(hatch, color);
    const FillPattern* pattern = fill_pattern_for(style);
    if (!pattern) return nullptr;
    // Bitmap rows passed this way are word-aligned: each byte gets a filler.
    unsigned char rows[16];
    for (int row = 0; row < 8; ++row) {
        rows[2 * row] = pattern->rows[row];
        rows[2 * row + 1] = 0xFF;
    }
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);
    return brush;
}

void set_fill_style(int style, int color) {
    WindowState& state = *current_window_state(nullptr);
    // The page is locked before the style is checked, so the rejecting path has to unlock it too.
    HDC page = lock_active_page(nullptr);
    const COLORREF resolved = resolve_color(color);
    // Negative styles wrap to huge unsigned values, so this single test rejects them along with
    // styles of 12 and up; for example, -1 becomes 4294967295.
    const unsigned kind = static_cast<unsigned>(style);
    if (kind >= static_cast<unsigned>(fill_style_count)) {
        // Style 12 is accepted and changes nothing; every other rejected style records the code.
        if (style != fill_style_unchanged) state.error_code = -11;
        unlock_active_page(nullptr);
        return;
    }
    HBRUSH brush = make_fill_brush(style, resolved, resolve_color(state.background_color));
    state.fill_style = style;
    state.fill_color = static_cast<int>(resolved);
    // The brush that was selected before is deleted once it has been replaced.
    HGDIOBJ replaced = SelectObject(page, brush);
    if (replaced) DeleteObject(replaced);
    unlock_active_page(nullptr);
}
