#include "backends/win32/drawing_objects.h"

#include "core/colors.h"
#include "core/fill_style.h"
#include "core/fonts.h"
#include "core/line_style.h"
#include "core/text.h"
#include "backends/win32/draw_operation.h"
#include "core/text_smoothing.h"
#include "backends/win32/gdi_fonts.h"
#include "backends/win32/gdi_numbers.h"
#include "backends/win32/platform_window.h"

namespace {

HGDIOBJ make_pen(const WindowState& state) {
    if (state.stock_pen) return GetStockObject(WHITE_PEN);
    LOGBRUSH brush{};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = colorref_of(state.line_rgb);
    DWORD lengths[16];
    if (state.line_thickness <= 1) {
        // One-pixel lines light exactly the pattern's lit steps.
        PixelDashes dashes;
        if (!pixel_dashes_for(state.line_style, state.line_pattern, dashes)) return nullptr;
        if (dashes.none()) return GetStockObject(NULL_PEN);
        if (dashes.solid()) return ExtCreatePen(thin_solid_pen_style, 1, &brush, 0, nullptr);
        for (int i = 0; i < dashes.runs.count; ++i) lengths[i] = dashes.runs.lengths[i];
        return ExtCreatePen(thin_dashed_pen_style, 1, &brush,
                            static_cast<DWORD>(dashes.runs.count), lengths);
    }
    DashRecord record;
    if (!dash_record_for(state.line_style, state.line_pattern, record)) return nullptr;
    const DWORD width = static_cast<DWORD>(state.line_thickness);
    PixelDashes dashes;
    if (pixel_dashes_for(state.line_style, state.line_pattern, dashes) && dashes.solid())
        return ExtCreatePen(thick_solid_pen_style, width, &brush, 0, nullptr);
    for (int i = 0; i < record.count; ++i) lengths[i] = record.lengths[i];
    return ExtCreatePen(line_pen_style, width, &brush, static_cast<DWORD>(record.count),
                        lengths);
}

HGDIOBJ make_brush(const WindowState& state) {
    if (state.stock_brush) return GetStockObject(WHITE_BRUSH);
    return make_fill_brush(state.fill_style, colorref_of(state.fill_rgb),
                           colorref_of(state.fill_background_rgb));
}

bool font_in_use(const WindowPlatform& platform, HGDIOBJ font) {
    if (platform.objects.font == font) return true;
    for (const PageApplied& page : platform.applied)
        if (page.font == font) return true;
    return false;
}

// Gives `kept` its measuring DC: a memory DC made compatible with `page`,
// holding a one-pixel bitmap of the page's format and the font. Leaves the
// DC null when any of it cannot be had.
void make_measuring_dc(CachedFont& kept, HDC page) {
    HDC dc = CreateCompatibleDC(page);
    if (!dc) return;
    HBITMAP bitmap = CreateCompatibleBitmap(page, 1, 1);
    HGDIOBJ saved_bitmap = bitmap ? SelectObject(dc, bitmap) : nullptr;
    HGDIOBJ saved_font = saved_bitmap ? SelectObject(dc, kept.font) : nullptr;
    if (!saved_font) {
        if (saved_bitmap) SelectObject(dc, saved_bitmap);
        if (bitmap) DeleteObject(bitmap);
        DeleteDC(dc);
        return;
    }
    kept.dc = dc;
    kept.dc_saved_bitmap = saved_bitmap;
    kept.dc_saved_font = saved_font;
}

// Deletes the measuring DC of `kept` and its bitmap; the font is left.
void release_measuring_dc(CachedFont& kept) {
    if (!kept.dc) return;
    SelectObject(kept.dc, kept.dc_saved_font);
    DeleteObject(SelectObject(kept.dc, kept.dc_saved_bitmap));
    DeleteDC(kept.dc);
    kept.dc = nullptr;
    kept.dc_saved_bitmap = kept.dc_saved_font = nullptr;
}

// The font of the record's text style: the cached one when the style was
// used before, otherwise a new one, kept in the cache.
HGDIOBJ make_font(WindowPlatform& platform, const WindowState& state) {
    const GdiFont request = gdi_font_for(font_request_for(
        state.font, state.text_direction, state.char_size, state.user_char_mult_x,
        state.user_char_div_x, state.user_char_mult_y, state.user_char_div_y));
    const bool crisp = text_is_crisp(state);
    FontCache& cache = platform.fonts;
    ++cache.clock;
    for (int i = 0; i < cache.count; ++i) {
        if (!same_gdi_font(cache.entries[i].request, request) || cache.entries[i].crisp != crisp)
            continue;
        cache.entries[i].last_use = cache.clock;
        return cache.entries[i].font;
    }
    HGDIOBJ made = CreateFontA(request.height, request.width, request.escapement,
                               request.orientation, request.weight, 0, 0, 0, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               crisp ? NONANTIALIASED_QUALITY : ANTIALIASED_QUALITY,
                               request.pitch_and_family, request.face_name);
    if (!made) return nullptr;
    int slot = cache.count < font_cache_size ? cache.count++ : -1;
    if (slot < 0) {
        for (int i = 0; i < font_cache_size; ++i) {
            if (font_in_use(platform, cache.entries[i].font)) continue;
            if (slot < 0 || cache.entries[i].last_use < cache.entries[slot].last_use) slot = i;
        }
        if (slot < 0) return made;  // all held (cannot happen with more slots than holders)
        // The new font takes over the measuring DC of the one it replaces
        // (making a DC of the pages' kind costs far more than selecting).
        CachedFont& replaced = cache.entries[slot];
        if (replaced.dc && !SelectObject(replaced.dc, made)) release_measuring_dc(replaced);
        DeleteObject(replaced.font);
    }
    CachedFont& kept = cache.entries[slot];
    kept.request = request;
    kept.crisp = crisp;
    kept.font = made;
    kept.last_use = cache.clock;
    return made;
}

// The measuring DC of `font` when the cache keeps it, made compatible with
// `page` when the font has none yet; null when the cache does not keep the
// font or the DC cannot be made.
HDC measuring_dc_of(WindowPlatform& platform, HGDIOBJ font, HDC page) {
    if (!font) return nullptr;
    for (int i = 0; i < platform.fonts.count; ++i) {
        CachedFont& kept = platform.fonts.entries[i];
        if (kept.font != font) continue;
        if (!kept.dc) make_measuring_dc(kept, page);
        return kept.dc;
    }
    return nullptr;
}

bool font_cached(const WindowPlatform& platform, HGDIOBJ object) {
    for (int i = 0; i < platform.fonts.count; ++i)
        if (platform.fonts.entries[i].font == object) return true;
    return false;
}

// Which of a page's objects a kind of object is.
using HeldObject = HGDIOBJ PageApplied::*;

// Deletes `object` unless it is the current shared object, a page still
// holds it or the font cache keeps it. Stock objects are never deleted.
void drop_if_unused(WindowPlatform& platform, HGDIOBJ object, HGDIOBJ current, HeldObject held) {
    if (!object || object == current || font_cached(platform, object)) return;
    for (const PageApplied& page : platform.applied)
        if (page.*held == object) return;
    DeleteObject(object);
}

// Brings one kind of shared object up to `wanted`, making it with `make`; a
// failed make keeps the object before, so the pages go on with it.
template <typename Make>
void refresh_shared(WindowPlatform& platform, HGDIOBJ DrawingObjects::*object,
                    unsigned DrawingObjects::*stamp, unsigned wanted, HeldObject held,
                    Make make) {
    DrawingObjects& objects = platform.objects;
    if (objects.*stamp == wanted) return;
    objects.*stamp = wanted;
    HGDIOBJ made = make();
    if (!made) return;
    HGDIOBJ replaced = objects.*object;
    objects.*object = made;
    drop_if_unused(platform, replaced, made, held);
}

// Selects the shared object into `page` when the page has an older one.
void select_shared(WindowPlatform& platform, int page, HGDIOBJ shared, HeldObject held) {
    PageApplied& applied = platform.applied[page];
    if (!shared || applied.*held == shared) return;
    HGDIOBJ before = applied.*held;
    if (!SelectObject(platform.page_dc[page], shared)) return;  // keeps what it had
    applied.*held = shared;
    drop_if_unused(platform, before, shared, held);
}

// Brings the shared font up to the record's text style.
void refresh_font(WindowPlatform& platform, const WindowState& state) {
    refresh_shared(platform, &DrawingObjects::font, &DrawingObjects::font_stamp,
                   state.stamps.font, &PageApplied::font,
                   [&] { return make_font(platform, state); });
}

}  // namespace

HBRUSH make_fill_brush(int style, COLORREF color, COLORREF background) {
    if (style == 0) return CreateSolidBrush(background);
    if (style == 1) return CreateSolidBrush(color);
    const int hatch = fill_hatch_for(style);
    if (hatch >= 0) return CreateHatchBrush(gdi_hatch_style(static_cast<FillHatch>(hatch)), color);
    const FillPattern* pattern = fill_pattern_for(style);
    if (!pattern) return nullptr;
    // Bitmap rows passed this way are word-aligned: each byte gets a filler.
    unsigned char rows[16];
    for (int row = 0; row < 8; ++row) {
        rows[2 * row] = pattern->rows[row];
        rows[2 * row + 1] = 0xFF;
    }
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, rows);
    if (!bitmap) return nullptr;
    HBRUSH brush = CreatePatternBrush(bitmap);
    DeleteObject(bitmap);  // the brush keeps its own copy
    return brush;
}

HDC bring_page_up_to_date(WindowState& state, int page) {
    WindowPlatform& platform = platform_of(state);
    HDC dc = platform.page_dc[page];
    if (!dc) return nullptr;
    const DrawingStamps& wanted = state.stamps;
    DrawingStamps& had = platform.applied[page].stamps;

    if (had.pen != wanted.pen) {
        refresh_shared(platform, &DrawingObjects::pen, &DrawingObjects::pen_stamp, wanted.pen,
                       &PageApplied::pen, [&] { return make_pen(state); });
        select_shared(platform, page, platform.objects.pen, &PageApplied::pen);
        had.pen = wanted.pen;
    }
    if (had.brush != wanted.brush) {
        refresh_shared(platform, &DrawingObjects::brush, &DrawingObjects::brush_stamp,
                       wanted.brush, &PageApplied::brush, [&] { return make_brush(state); });
        select_shared(platform, page, platform.objects.brush, &PageApplied::brush);
        had.brush = wanted.brush;
    }
    if (had.font != wanted.font) {
        refresh_font(platform, state);
        select_shared(platform, page, platform.objects.font, &PageApplied::font);
        had.font = wanted.font;
    }
    if (had.text_color != wanted.text_color) {
        SetTextColor(dc, colorref_of(state.draw_rgb));
        had.text_color = wanted.text_color;
    }
    if (had.background != wanted.background) {
        SetBkColor(dc, colorref_of(state.background_rgb));
        had.background = wanted.background;
    }
    if (had.align != wanted.align) {
        SetTextAlign(dc, gdi_text_align(state.text_align));
        had.align = wanted.align;
    }
    if (had.operation != wanted.operation) {
        SetROP2(dc, pen_mix_of(state.draw_operation));
        had.operation = wanted.operation;
    }
    if (had.viewport != wanted.viewport) {
        HRGN region = state.viewport_clip
                          ? CreateRectRgn(state.viewport_left, state.viewport_top,
                                          state.viewport_right, state.viewport_bottom)
                          : nullptr;
        SelectClipRgn(dc, region);  // the page keeps a copy
        if (region) DeleteObject(region);
        SetViewportOrgEx(dc, state.viewport_left, state.viewport_top, nullptr);
        MoveToEx(dc, state.position_x, state.position_y, nullptr);
        had.viewport = wanted.viewport;
    }
    return dc;
}

HDC text_measuring_dc(WindowState& state, int page) {
    WindowPlatform& platform = platform_of(state);
    HDC page_dc = platform.page_dc[page];
    if (!page_dc) return nullptr;
    refresh_font(platform, state);
    if (HDC dc = measuring_dc_of(platform, platform.objects.font, page_dc)) return dc;
    return bring_page_up_to_date(state, page);
}

void release_drawing_objects(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    HGDIOBJ made[page_count * 3 + 3 + font_cache_size];
    int count = 0;
    for (int page = 0; page < page_count; ++page) {
        PageApplied& applied = platform.applied[page];
        if (HDC dc = platform.page_dc[page]) {
            SelectObject(dc, GetStockObject(WHITE_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            SelectObject(dc, GetStockObject(SYSTEM_FONT));
        }
        made[count++] = applied.pen;
        made[count++] = applied.brush;
        made[count++] = applied.font;
        applied = PageApplied{};
    }
    made[count++] = platform.objects.pen;
    made[count++] = platform.objects.brush;
    made[count++] = platform.objects.font;
    platform.objects = DrawingObjects{};
    for (int i = 0; i < platform.fonts.count; ++i) {
        release_measuring_dc(platform.fonts.entries[i]);
        made[count++] = platform.fonts.entries[i].font;
    }
    platform.fonts = FontCache{};
    // Each object once (the pages share them); stock objects ignore it.
    for (int i = 0; i < count; ++i) {
        bool seen = made[i] == nullptr;
        for (int j = 0; j < i && !seen; ++j) seen = made[j] == made[i];
        if (!seen) DeleteObject(made[i]);
    }
}
