// Text sizes and placement: text_width / text_height against the pixels a
// text covers on the page (several fonts, sizes and both directions of
// writing), set_text_justify's placement by the box's edges and centre,
// see-through text, and the argument errors. The placement arithmetic is
// tested directly first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/library_state.h"
#include "core/text.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

TEST(JustifiedTextOrigin, PutsTheAskedEdgeOrCentreOfTheBoxOnThePoint) {
    // A text 40 long and 10 high with its baseline 8 below its top, placed at
    // (100, 50): the origin to draw it from with left-top alignment.
    struct Case {
        int horizontal, vertical, direction;
        TextPoint origin;
    };
    const Case cases[] = {
        {0, 2, 0, {100, 50}},  // left, top: the point is the box's top-left
        {2, 0, 0, {60, 40}},   // right, bottom: edges just past the box
        {1, 1, 0, {80, 45}},   // centre, centre
        {0, 3, 0, {100, 42}},  // baseline
        // Running upwards the box is 10 wide and 40 high, drawn from its
        // bottom-left corner.
        {0, 2, 1, {100, 90}},
        {2, 0, 1, {90, 50}},
        {1, 1, 1, {95, 70}},
        {0, 3, 1, {100, 50}},  // the baseline of upright letters acts as the bottom
        // Upside down the origin is the box's bottom-right corner; running
        // downwards its top-right one. Turns beyond one revolution repeat.
        {0, 2, 2, {140, 60}},
        {0, 3, 2, {140, 58}},
        {0, 2, 3, {110, 50}},
        {0, 2, -1, {110, 50}},
        {1, 1, 5, {95, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << ", " << c.vertical << ", direction "
                                        << c.direction);
        const TextPoint origin =
            justified_text_origin(100, 50, c.horizontal, c.vertical, c.direction, 40, 10, 8);
        EXPECT_EQ(origin.x, c.origin.x);
        EXPECT_EQ(origin.y, c.origin.y);
    }
}

// The box of the pixels of `shot` that differ from `page`: left, top, and
// right and bottom just past it.
Box covered_box(const pages::Snapshot& shot, pages::Color page) {
    Box box{shot.width, shot.height, 0, 0};
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) == page) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

class TextMetrics : public pages::WindowTest {
protected:
    void SetUp() override {
        open(400, 400);
        pages::paint_page(*state, 0, pages::rgb(0, 0, 0));
        set_background_color(1);  // the cells show where the text lies
        set_draw_color(14);
    }
    // Clears the page, draws `text` at (x, y) and gives the box it covers.
    Box drawn_box(int x, int y, const char* text) {
        pages::paint_page(*state, 0, pages::rgb(0, 0, 0));
        draw_text_at(x, y, text);
        return covered_box(pages::page_snapshot(*state, 0), pages::rgb(0, 0, 0));
    }
};

// Whether `inner` lies within `outer` grown by one pixel on every side.
bool within(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - 1 && inner.top >= outer.top - 1 &&
           inner.right <= outer.right + 1 && inner.bottom <= outer.bottom + 1;
}

TEST_F(TextMetrics, SizesAreWhatTheTextCoversForFontsSizesAndDirections) {
    set_text_justify(GRAPHICS_TEXT_LEFT, GRAPHICS_TEXT_TOP);
    const char* text = "Hg Wq 4";
    for (int font : {0, 1, 3, 4, 8})
        for (int size : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "font " << font << ", size " << size);
            set_text_style(font, 0, size);
            const int width = text_width(text), height = text_height(text);
            ASSERT_GT(width, height);
            ASSERT_GT(height, 0);
            // Horizontal: the cells cover exactly the measured box, from the point.
            const Box box = drawn_box(20, 30, text);
            EXPECT_EQ(box.right - box.left, width);
            EXPECT_EQ(box.bottom - box.top, height);
            EXPECT_EQ(box.left, 20);
            EXPECT_EQ(box.top, 30);

            // Vertical: the sizes swap, and the text lies in the measured box
            // with its top-left corner at the point. (Turned text is drawn by
            // rasterisers with their own rounding at the edges of its cells:
            // its box is checked to a pixel, and for a fair part of it.)
            set_text_style(font, 1, size);
            EXPECT_EQ(text_width(text), height);
            EXPECT_EQ(text_height(text), width);
            const Box turned = drawn_box(20, 30, text);
            EXPECT_TRUE(within(turned, Box{20, 30, 20 + height, 30 + width}))
                << turned.left << ", " << turned.top << ", " << turned.right << ", "
                << turned.bottom;
            EXPECT_GT(turned.bottom - turned.top, width * 3 / 4);
        }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(TextMetrics, JustificationPutsTheBoxEdgesAndCentreOnThePoint) {
    const char* text = "Centre me";
    const int x = 200, y = 200;
    for (int direction : {0, 1}) {
        set_text_style(4, direction, 3);
        const int width = text_width(text), height = text_height(text);
        for (int h = GRAPHICS_TEXT_LEFT; h <= GRAPHICS_TEXT_RIGHT; ++h)
            for (int v = GRAPHICS_TEXT_BOTTOM; v <= GRAPHICS_TEXT_TOP; ++v) {
                SCOPED_TRACE(testing::Message() << "direction " << direction << ", justify "
                                                << h << ", " << v);
                set_text_justify(h, v);  // at once, for the very next text
                const Box box = drawn_box(x, y, text);
                // Where the box must lie: its asked edge or centre on the point.
                const int left = h == 0 ? x : h == 2 ? x - width : x - width / 2;
                const int top = v == 2 ? y : v == 0 ? y - height : y - height / 2;
                const Box expected{left, top, left + width, top + height};
                if (direction == 0) {
                    EXPECT_EQ(box.left, expected.left);
                    EXPECT_EQ(box.top, expected.top);
                    EXPECT_EQ(box.right, expected.right);
                    EXPECT_EQ(box.bottom, expected.bottom);
                } else {
                    EXPECT_TRUE(within(box, expected));
                }
                if (h == 1 && direction == 0)
                    EXPECT_NEAR((box.left + box.right - 1) / 2.0, x, 1.0);
                if (v == 1 && direction == 0)
                    EXPECT_NEAR((box.top + box.bottom - 1) / 2.0, y, 1.0);
            }
    }
}

#ifdef _WIN32
// Windows only: the font's ascent is read from the page's device context.
TEST_F(TextMetrics, BaselineJustificationPutsTheBaselineOnThePoint) {
    set_text_style(1, 0, 4);
    set_text_justify(GRAPHICS_TEXT_LEFT, GRAPHICS_TEXT_BASELINE);
    TEXTMETRICA metrics{};
    {
        test::PagesHeld held(*state);
        ASSERT_TRUE(GetTextMetricsA(test::page_dc(*state, 0), &metrics));
    }
    const Box box = drawn_box(100, 120, "Baseline");
    EXPECT_EQ(box.top, 120 - metrics.tmAscent);
    EXPECT_EQ(box.left, 100);
}
#endif

TEST_F(TextMetrics, SeeThroughTextLeavesThePageBetweenItsStrokes) {
    set_text_style(4, 0, 4);
    const pages::Color page = pages::rgb(200, 0, 0);
    for (bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "opaque" : "see-through");
        set_text_opaque(opaque);
        pages::paint_page(*state, 0, page);
        draw_text_at(20, 20, "Opaque");
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        int background = 0, strokes = 0;
        for (int y = 20; y < 20 + text_height("Opaque"); ++y)
            for (int x = 20; x < 20 + text_width("Opaque"); ++x) {
                background += shot.at(x, y) == library.palette[1];
                strokes += shot.at(x, y) == library.palette[14];
            }
        EXPECT_GT(strokes, 0);
        if (opaque) EXPECT_GT(background, 0);
        else EXPECT_EQ(background, 0);
    }
    // The page's own mode is back after see-through text: a hatch still
    // fills its gaps with the background colour.
    set_fill_style(2, 15);
    fill_bar(200, 200, 240, 240);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    int gaps = 0;
    for (int y = 200; y < 240; ++y)
        for (int x = 200; x < 240; ++x) gaps += shot.at(x, y) == library.palette[1];
    EXPECT_GT(gaps, 0);
}

TEST_F(TextMetrics, BadArgumentsRecordTheArgumentError) {
    set_text_justify(GRAPHICS_TEXT_CENTER, GRAPHICS_TEXT_MIDDLE);
    const int horizontal = state->text_horizontal, vertical = state->text_vertical;
    const int bad[][2] = {{-1, 0}, {3, 0}, {0, -1}, {0, 4}};
    for (const auto& b : bad) {
        set_text_justify(b[0], b[1]);
        EXPECT_EQ(get_error_code(), -11) << b[0] << ", " << b[1];
        EXPECT_EQ(state->text_horizontal, horizontal);
        EXPECT_EQ(state->text_vertical, vertical);
    }
    EXPECT_EQ(text_width(nullptr), 0);
    EXPECT_EQ(get_error_code(), -11);
    EXPECT_EQ(text_height(nullptr), 0);
    EXPECT_EQ(get_error_code(), -11);
    // An empty text covers nothing, and is no error.
    EXPECT_EQ(text_width(""), 0);
    EXPECT_EQ(text_height(""), 0);
    EXPECT_EQ(get_error_code(), 0);
}

}  // namespace
