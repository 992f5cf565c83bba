// Text on the SDL2 backend, in a real window's pages: the measured box is
// what the opaque cells cover (fonts, sizes, both directions), justification
// by the box, see-through text, clipping to the viewport, the drawing and
// background colours, crisp and smooth text, and sizes that grow with
// whole glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/colors.h"
#include "core/fonts.h"
#include "core/library_state.h"
#include "core/page_guard.h"
#include "graphics.h"

namespace {

constexpr int page_width = 480;
constexpr int page_height = 400;

// Page rectangle, right and bottom exclusive.
struct Area {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class Sdl2Text : public ::testing::Test {
protected:
    void SetUp() override {
        number = open_window(page_width, page_height, "text", 10, 10, false, false);
        ASSERT_GE(number, 0);
        set_background_color(1);  // the cells show where the text lies
        set_draw_color(14);
    }
    void TearDown() override { close_window(-2); }

    // The active page's pixels (0x00RRGGBB).
    std::vector<std::uint32_t> page() const {
        WindowState& state = *library.window_records[static_cast<std::size_t>(number)];
        const LockedPage locked(state);
        std::vector<std::uint32_t> out;
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) out.push_back(*locked.at(x, y) & 0xFFFFFFu);
        return out;
    }
    // Paints the page black (whatever the viewport), draws `text` at (x, y)
    // and gives the box of the pixels that are no longer black: the cells
    // and any ink past them.
    Area drawn_box(int x, int y, const char* text) {
        blacken();
        draw_text_at(x, y, text);
        return box_of(page(), [](std::uint32_t pixel) { return pixel != 0; });
    }
    // The same for the cells alone: the pixels of the background colour (a
    // slanted letter may reach past its cell).
    Area cell_box(int x, int y, const char* text) {
        blacken();
        draw_text_at(x, y, text);
        return box_of(page(), [](std::uint32_t pixel) { return pixel == blue_pixel(); });
    }
    static std::uint32_t blue_pixel() { return swap_red_blue(standard_colors[1]); }
    void blacken() {
        set_fill_style(1, 0);
        set_viewport(0, 0, page_width - 1, page_height - 1, false);
        fill_bar(0, 0, page_width, page_height);
    }
    template <typename Lit>
    static Area box_of(const std::vector<std::uint32_t>& pixels, Lit lit) {
        Area box{page_width, page_height, 0, 0};
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) {
                if (!lit(pixels[static_cast<std::size_t>(y) * page_width + x])) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        return box;
    }
    int number = -1;
};

const std::uint32_t yellow = swap_red_blue(standard_colors[14]);
const std::uint32_t blue = swap_red_blue(standard_colors[1]);

TEST_F(Sdl2Text, TheCellsCoverTheMeasuredBoxInEveryFontSizeAndDirection) {
    const char* text = "Hg Wq 4";
    for (int font = 0; font < font_count; ++font)
        for (int size : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "font " << font << ", size " << size);
            set_text_style(font, 0, size);
            const int width = text_width(text), height = text_height(text);
            ASSERT_GT(width, height);
            ASSERT_GT(height, 0);
            const Area box = cell_box(20, 30, text);
            EXPECT_EQ(box.left, 20);
            EXPECT_EQ(box.top, 30);
            EXPECT_EQ(box.width(), width);
            EXPECT_EQ(box.height(), height);

            // Running upwards from (20, 30 + width): the sizes swap.
            set_text_style(font, 1, size);
            EXPECT_EQ(text_width(text), height);
            EXPECT_EQ(text_height(text), width);
            const Area turned = cell_box(20, 30 + width, text);
            EXPECT_EQ(turned.left, 20);
            EXPECT_EQ(turned.top, 30);
            EXPECT_EQ(turned.width(), height);
            EXPECT_EQ(turned.height(), width);
        }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(Sdl2Text, JustificationPutsTheBoxEdgesAndCentreOnThePoint) {
    const char* text = "Centre me";
    const int x = 240, y = 200;
    for (int direction : {0, 1}) {
        set_text_style(4, direction, 3);
        const int width = text_width(text), height = text_height(text);
        for (int h = GRAPHICS_TEXT_LEFT; h <= GRAPHICS_TEXT_RIGHT; ++h)
            for (int v = GRAPHICS_TEXT_BOTTOM; v <= GRAPHICS_TEXT_TOP; ++v) {
                SCOPED_TRACE(testing::Message() << "direction " << direction << ", justify "
                                                << h << ", " << v);
                set_text_justify(h, v);
                const Area box = cell_box(x, y, text);
                const int left = h == 0 ? x : h == 2 ? x - width : x - width / 2;
                const int top = v == 2 ? y : v == 0 ? y - height : y - height / 2;
                // A centre of an odd length is half a pixel either way.
                EXPECT_NEAR(box.left, left, h == 1 ? 1 : 0);
                EXPECT_NEAR(box.top, top, v == 1 ? 1 : 0);
                EXPECT_EQ(box.width(), width);
                EXPECT_EQ(box.height(), height);
            }
    }
}

TEST_F(Sdl2Text, TheBaselineJustificationPutsTheLettersFootOnThePoint) {
    set_text_style(1, 0, 4);
    set_text_justify(GRAPHICS_TEXT_LEFT, GRAPHICS_TEXT_BASELINE);
    set_text_opaque(false);
    // Capitals stand on the baseline: their lowest row is just above y.
    const Area box = drawn_box(50, 100, "HIT");
    EXPECT_EQ(box.bottom, 100);
}

TEST_F(Sdl2Text, SeeThroughTextLeavesThePageAroundTheLettersAndClipsToTheViewport) {
    set_text_style(3, 0, 4);
    set_text_opaque(false);
    blacken();
    draw_text_at(10, 10, "Hello");
    std::set<std::uint32_t> colours;
    for (std::uint32_t pixel : page()) colours.insert(pixel);
    EXPECT_EQ(colours.count(blue), 0u) << "no cell is painted";
    EXPECT_EQ(colours.count(yellow), 1u);

    // A clipping viewport at (100, 100)-(139, 199), right and bottom
    // exclusive, cuts the text at its right edge; its coordinates are the
    // viewport's.
    set_text_opaque(true);
    blacken();
    set_viewport(100, 100, 139, 199, true);
    draw_text_at(5, 5, "Clipped away");
    const Area clipped = box_of(page(), [](std::uint32_t pixel) { return pixel != 0; });
    EXPECT_EQ(clipped.left, 105);
    EXPECT_EQ(clipped.top, 105);
    EXPECT_EQ(clipped.right, 139);
    // Without clipping the text runs on past the viewport.
    set_viewport(100, 100, 139, 199, false);
    draw_text_at(5, 5, "Clipped away");
    EXPECT_GT(box_of(page(), [](std::uint32_t pixel) { return pixel != 0; }).right, 139);
}

// The colours of the pixels of the text's cells (on black, the cells blue).
std::set<std::uint32_t> colours_of(const std::vector<std::uint32_t>& pixels) {
    std::set<std::uint32_t> out(pixels.begin(), pixels.end());
    out.erase(0);
    return out;
}

TEST_F(Sdl2Text, CrispTextHasOnlyTheTwoColoursAndSmoothTextShadesBetween) {
    struct Case {
        int font, smoothing;
        bool crisp;
    };
    const Case cases[] = {
        {0, GRAPHICS_TEXT_SMOOTHING_DEFAULT, true},  // the small fixed-pitch font
        {4, GRAPHICS_TEXT_SMOOTHING_DEFAULT, false},
        {4, GRAPHICS_TEXT_CRISP, true},
        {0, GRAPHICS_TEXT_SMOOTH, false},
        {4, GRAPHICS_TEXT_SMOOTH, false},
        {4, GRAPHICS_TEXT_CRISP, true},  // back again, from the cache
        {2, GRAPHICS_TEXT_CRISP, true},
        {5, GRAPHICS_TEXT_CRISP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.font << ", smoothing " << c.smoothing);
        set_text_style(c.font, 0, 2);
        set_text_smoothing(c.smoothing);
        blacken();
        draw_text_at(10, 10, "Crisp or smooth? 0O8&@");
        const std::set<std::uint32_t> colours = colours_of(page());
        EXPECT_EQ(colours.count(yellow), 1u) << "the drawing colour itself is drawn";
        EXPECT_EQ(colours.count(blue), 1u);
        if (c.crisp) {
            EXPECT_EQ(colours.size(), 2u);
        } else {
            EXPECT_GT(colours.size(), 4u);
        }
    }
    set_text_smoothing(3);
    EXPECT_EQ(get_error_code(), -11);
    set_text_smoothing(-1);
    EXPECT_EQ(get_error_code(), -11);
}

TEST_F(Sdl2Text, EverySizeGrowsAndKeepsItsGlyphsWhole) {
    set_text_opaque(false);
    for (int font = 0; font < font_count; ++font) {
        SCOPED_TRACE(testing::Message() << "font " << font);
        int width_before = 0, height_before = 0;
        for (int size = 1; size < char_size_count; ++size) {
            SCOPED_TRACE(testing::Message() << "size " << size);
            set_text_style(font, 0, size);
            const int width = text_width("Hamburg"), height = text_height("Hamburg");
            const CharCell cell = font_size_table[font * char_size_count + size];
            const CharCell before = font_size_table[font * char_size_count + size - 1];
            EXPECT_GE(width, width_before);
            EXPECT_GE(height, height_before);
            // Where the table grows (a width of 0 follows the height) both grow.
            if (size > 1 && (cell.height > before.height || cell.width > before.width)) {
                EXPECT_GT(height, height_before);
                EXPECT_GT(width, width_before);
            }
            width_before = width;
            height_before = height;
            if (height > page_height || width > page_width) continue;
            // The descender of g and the ascender of b lie inside the box.
            const Area lit = drawn_box(0, 0, "bgjy");
            EXPECT_GE(lit.top, 0);
            EXPECT_LE(lit.bottom, text_height("bgjy"));
            EXPECT_GT(lit.bottom, text_height("bgjy") * 2 / 3) << "the descenders are drawn";
        }
    }
}

}  // namespace
