/*
 * Measures and draws byte strings in the record's current font. font_of turns the record's font,
 * size and direction into a FontKey for sized_font, and advance_of sums the glyph advances.
 * sdl2_draw_text locks the page and clips to it, and also to the viewport when viewport clipping
 * is on. It then fills the text's cells with the background colour when text is opaque, and blends
 * each glyph's coverage in the draw colour. Positions are worked out in the text's own frame (u
 * along the writing, v across it) and turned onto the page by Turn; upright text takes a faster
 * row-by-row path.
 */
#include "backends/sdl2/text_drawing.h"

#include <algorithm>

#include "backends/sdl2/text_fonts.h"
#include "core/colors.h"
#include "core/errors.h"
#include "core/fonts.h"
#include "core/page_guard.h"
#include "core/text.h"
#include "core/text_smoothing.h"

namespace {

// The sized font of the record's text style; null (recorded) when its face
// cannot be had.
SizedFont* font_of(WindowState& state) {
    const FontRequest request = font_request_for(
        state.font, state.text_direction, state.char_size, state.user_char_mult_x,
        state.user_char_div_x, state.user_char_mult_y, state.user_char_div_y);
    // The key must match in font, height, width and crispness for a kept font to be reused;
    // crispness picks monochrome rendering.
    SizedFont* font =
        sized_font(FontKey{state.font, request.height, request.width, text_is_crisp(state)});
    if (!font) record_error(state, error_code::font_not_found);
    return font;
}

int advance_of(SizedFont& font, const char* text) {
    int along = 0;
    // Each byte is cast to unsigned so that bytes 128..255 index their own glyphs rather than
    // negative ones.
    for (const char* c = text; *c; ++c) along += font.glyph(static_cast<unsigned char>(*c)).advance;
    return along;
}

// Page rectangle, right and bottom exclusive.
struct Area {
    int left, top, right, bottom;
};

// A point of the text's own frame (u along the writing, v down across it,
// from the cell's top-left) as a page pixel, for a text turned `quarter`
// quarter turns anticlockwise about (x, y).
struct Turn {
    int x, y, quarter;
    void place(int u, int v, int& px, int& py) const {
        switch (quarter) {
        case 0: px = x + u; py = y + v; break;
        // Trace with (x, y) = (10, 20): u = 0 lands on (10, 19) and u = 3 on (10, 16), so the
        // writing runs up the page; the -1 keeps a turned cell on the same pixel count.
        case 1: px = x + v; py = y - 1 - u; break;
        case 2: px = x - 1 - u; py = y - 1 - v; break;
        default: px = x - 1 - v; py = y + u; break;
        }
    }
    // The page rectangle of the frame's rectangle [u0, u1) x [v0, v1).
    Area area(int u0, int v0, int u1, int v1) const {
        int ax, ay, bx, by;
        place(u0, v0, ax, ay);
        // Maps the last pixel inside (u1 - 1, v1 - 1), then adds 1 to make right and bottom
        // exclusive again; callers need u1 > u0 and v1 > v0, which the opaque fill checks.
        place(u1 - 1, v1 - 1, bx, by);
        return Area{std::min(ax, bx), std::min(ay, by), std::max(ax, bx) + 1, std::max(ay, by) + 1};
    }
};

// `over` covered by `color` to the extent coverage / 255.
std::uint32_t blend(std::uint32_t over, std::uint32_t color, unsigned coverage) {
    // Full coverage returns `color` unchanged.
    if (coverage >= 255) return color;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int below = static_cast<int>((over >> shift) & 0xFF);
        const int above = static_cast<int>((color >> shift) & 0xFF);
        // Rounds to the nearest step: below 0, above 255, coverage 128 gives (32640 + 127) / 255 =
        // 128; only the three low bytes are mixed, so the result's top byte is zero.
        const int mixed = below + ((above - below) * static_cast<int>(coverage) + 127) / 255;
        out |= static_cast<std::uint32_t>(mixed) << shift;
    }
    return out;
}

}  // namespace

bool sdl2_measure_text(WindowState& state, const char* text, bool, TextExtent& extent) {
    extent = TextExtent{};
    SizedFont* font = font_of(state);
    // A missing font is already recorded by font_of, yet the call succeeds with an all-zero
    // extent.
    if (!font) return true;
    extent.along = advance_of(*font, text);
    extent.across = font->ascent + font->descent;
    extent.ascent = font->ascent;
    return true;
}

bool sdl2_draw_text(WindowState& state, int x, int y, const char* text) {
    // Null or empty text succeeds without looking up a font.
    if (!text || !*text) return true;
    SizedFont* font = font_of(state);
    if (!font) return true;
    const int along = advance_of(*font, text);
    const int across = font->ascent + font->descent;

    const LockedPage page(state);
    // Fails only when the page cannot be held; a page without pixels counts as success.
    if (!page.held()) return false;
    const PageMemory& memory = page.memory();
    if (!memory.pixels) return true;
    Area clip{0, 0, memory.width, memory.height};
    if (state.viewport_clip) {
        clip.left = std::max(clip.left, state.viewport_left);
        clip.top = std::max(clip.top, state.viewport_top);
        clip.right = std::min(clip.right, state.viewport_right);
        clip.bottom = std::min(clip.bottom, state.viewport_bottom);
    }

    // The alignment the pages keep, in the text's own frame: where (x, y)
    // lies on the cells.
    const TextAlign align = state.text_align;
    // Example: along 40 and centred gives u0 = -20, so (x, y) falls at the writing's middle.
    const int u0 = align.horizontal == HorizontalAlign::center ? -(along / 2)
                   : align.horizontal == HorizontalAlign::right ? -along
                                                                : 0;
    const int v0 = align.vertical == VerticalAlign::baseline ? -font->ascent
                   : align.vertical == VerticalAlign::bottom ? -across
                                                             : 0;
    // The position is moved by the viewport's origin, and the double modulo maps any direction,
    // negative ones included, onto 0..3 (-1 becomes 3).
    const Turn turn{x + state.viewport_left, y + state.viewport_top,
                    ((state.text_direction % 4) + 4) % 4};

    if (state.text_opaque && along > 0 && across > 0) {
        const std::uint32_t background = swap_red_blue(state.background_rgb);
        const Area cells = turn.area(u0, v0, u0 + along, v0 + across);
        for (int py = std::max(cells.top, clip.top); py < std::min(cells.bottom, clip.bottom); ++py)
            for (int px = std::max(cells.left, clip.left);
                 px < std::min(cells.right, clip.right); ++px)
                *page.at(px, py) = background;
    }

    const std::uint32_t color = swap_red_blue(state.draw_rgb);
    int pen = u0;
    for (const char* c = text; *c; ++c) {
        const Glyph& glyph = font->glyph(static_cast<unsigned char>(*c));
        const int left = pen + glyph.left;
        // glyph.top is the bitmap's rise above the baseline, and the baseline lies at v0 + ascent.
        const int top = v0 + font->ascent - glyph.top;
        pen += glyph.advance;
        if (turn.quarter == 0) {
            // Upright text: the glyph's rows are page rows, cut to the clip
            // once per glyph.
            const long long gx = static_cast<long long>(turn.x) + left;
            const long long gy = static_cast<long long>(turn.y) + top;
            // Wide integers keep x plus offsets from overflowing; clip.top 0 with gy = -3 starts
            // at row 3.
            const int first_row = static_cast<int>(std::max(0LL, clip.top - gy));
            const int end_row = static_cast<int>(
                std::min(static_cast<long long>(glyph.rows), clip.bottom - gy));
            const int first_column = static_cast<int>(std::max(0LL, clip.left - gx));
            const int end_column = static_cast<int>(
                std::min(static_cast<long long>(glyph.width), clip.right - gx));
            // A glyph wholly beside the clip is skipped; one wholly above or below it gets an
            // empty row loop.
            if (first_column >= end_column) continue;
            for (int row = first_row; row < end_row; ++row) {
                const unsigned char* coverage =
                    glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
                // Pointing at column 0's pixel lets line[column] pair with coverage[column] while
                // only clipped columns are touched.
                std::uint32_t* line = page.at(gx + first_column, gy + row) - first_column;
                for (int column = first_column; column < end_column; ++column)
                    if (coverage[column])
                        line[column] = blend(line[column] & 0xFFFFFFu, color, coverage[column]);
            }
            continue;
        }
        for (int row = 0; row < glyph.rows; ++row) {
            const unsigned char* coverage =
                glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
            for (int column = 0; column < glyph.width; ++column) {
                if (!coverage[column]) continue;
                int px, py;
                // Turned glyphs are placed and clipped pixel by pixel, and only inked pixels are
                // placed.
                turn.place(left + column, top + row, px, py);
                if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom)
                    continue;
                std::uint32_t* pixel = page.at(px, py);
                *pixel = blend(*pixel & 0xFFFFFFu, color, coverage[column]);
            }
        }
    }
    return true;
}
