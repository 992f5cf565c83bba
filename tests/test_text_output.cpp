// Text justification flags (the Windows build's), where text lands on the
// pages, its colours, and the repaint that text output asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "core/colors.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#include "core/text.h"
#include "backends/win32/gdi_numbers.h"
#endif

namespace {

using pages::Color;

// A rectangle of page pixels, right and bottom exclusive.
struct Area {
    int left, top, right, bottom;
};

#ifdef _WIN32
TEST(TextAlignmentFlags, MatchTheJustificationTableInBothDirections) {
    // [horizontal][vertical] for direction 0 and for a vertical direction.
    const UINT horizontal_text[3][3] = {{8, 24, 0}, {14, 30, 6}, {10, 26, 2}};
    const UINT vertical_text[3][3] = {{8, 14, 10}, {24, 30, 26}, {0, 6, 2}};
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE("horizontal " + std::to_string(h) + " vertical " + std::to_string(v));
            EXPECT_EQ(gdi_text_align(text_alignment_for(h, v, 0)), horizontal_text[h][v]);
            // Every non-zero direction is vertical for the justification.
            for (int direction : {1, 2, 3, -1})
                EXPECT_EQ(gdi_text_align(text_alignment_for(h, v, direction)), vertical_text[h][v])
                    << "direction " << direction;
            EXPECT_EQ(gdi_text_align(text_alignment_for(h, v, 0)) & TA_UPDATECP, 0u);
        }
    }
}
#endif

// Bounding box of the pixels of `area` (page coordinates) that differ from
// `background`; empty (left == right) when there are none.
Area box_of_pixels_unlike(const std::vector<Color>& pixels, const Area& area, Color background) {
    Area box{area.right, area.bottom, area.left, area.top};
    const int width = area.right - area.left;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == background) continue;
        const int x = area.left + static_cast<int>(i % width);
        const int y = area.top + static_cast<int>(i / width);
        if (x < box.left) box.left = x;
        if (y < box.top) box.top = y;
        if (x + 1 > box.right) box.right = x + 1;
        if (y + 1 > box.bottom) box.bottom = y + 1;
    }
    if (box.left >= box.right) box = Area{0, 0, 0, 0};
    return box;
}

constexpr Color black = pages::rgb(0, 0, 0);

class TextOutput : public pages::WindowTest {
protected:
    WindowState& open(bool double_buffer) {
        WindowState& opened = pages::WindowTest::open(width, height, double_buffer);
        number_ = number;
        return opened;
    }
#ifdef _WIN32
    // Sets every page's flags to a value that no default style gives.
    void spoil_alignment(WindowState& state) {
        test::page_lock(state).acquire(INFINITE);
        for (int page = 0; page < page_count; ++page)
            SetTextAlign(test::page_dc(state, page), TA_RIGHT | TA_BASELINE);
        test::page_lock(state).release();
    }
    std::vector<UINT> page_alignments(WindowState& state) {
        std::vector<UINT> flags;
        test::page_lock(state).acquire(INFINITE);
        for (int page = 0; page < page_count; ++page)
            flags.push_back(GetTextAlign(test::page_dc(state, page)));
        test::page_lock(state).release();
        return flags;
    }
#endif
    std::vector<Color> whole_page(WindowState& state, int page) {
        return pages::page_snapshot(state, page).pixels;
    }
    std::vector<Color> whole_screen(WindowState& state) { return pages::screen_snapshot(state).pixels; }

    static constexpr int width = 240;
    static constexpr int height = 120;
    const Area all{0, 0, width, height};
    int number_ = -1;
};

#ifdef _WIN32
// The Windows build hands the justification to GDI as text alignment flags.
TEST_F(TextOutput, FirstOutputSetsTheFlagsOnAllPagesAndLaterDirectionsKeepThem) {
    struct Case {
        int direction_at_first_output;
        UINT flags;
    };
    for (const Case c : {Case{0, TA_LEFT | TA_TOP}, Case{1, TA_RIGHT | TA_BOTTOM}}) {
        SCOPED_TRACE("direction " + std::to_string(c.direction_at_first_output));
        WindowState& state = open(true);
        spoil_alignment(state);
        set_text_style(4, c.direction_at_first_output, 1);
        // A style change alone applies nothing.
        for (UINT flags : page_alignments(state)) EXPECT_EQ(flags, UINT(TA_RIGHT | TA_BASELINE));

        draw_text_at(100, 60, "A");
        EXPECT_FALSE(state.text_align_dirty);
        for (UINT flags : page_alignments(state)) EXPECT_EQ(flags, c.flags);

        // The other direction turns the font but leaves the flags as they are.
        set_text_style(4, 1 - c.direction_at_first_output, 1);
        draw_text_at(100, 60, "B");
        for (UINT flags : page_alignments(state)) EXPECT_EQ(flags, c.flags);
        close_window(number_);
    }
}
#endif

TEST_F(TextOutput, DefaultJustificationPutsTextRightOfAndBelowItsPoint) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        bool double_buffer;
        Point origin;  // viewport origin
        Point at;      // text point, viewport coordinates
    };
    const Case cases[] = {
        {"plain", false, {0, 0}, {60, 30}},
        {"moved viewport", false, {40, 20}, {30, 10}},
        {"double buffer", true, {0, 0}, {100, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowState& state = open(c.double_buffer);
        const int page = c.double_buffer ? 1 : 0;
        if (c.origin.x || c.origin.y) set_viewport(c.origin.x, c.origin.y, width, height, 0);
        set_text_style(4, 0, 2);  // cells 14 x 21
        draw_text_at(c.at.x, c.at.y, "HIH");

        const int x = c.origin.x + c.at.x, y = c.origin.y + c.at.y;
        const Area box = box_of_pixels_unlike(whole_page(state, page), all, black);
        ASSERT_LT(box.left, box.right) << "nothing drawn";
        EXPECT_GE(box.left, x);
        EXPECT_GE(box.top, y);
        EXPECT_LT(box.left, x + 14);  // starts within the first cell
        EXPECT_LT(box.top, y + 21);
        EXPECT_GT(box.right, x + 14);  // more than one character wide
        EXPECT_LE(box.bottom, y + 21);
        if (c.double_buffer) {
            const Area shown = box_of_pixels_unlike(whole_page(state, 0), all, black);
            EXPECT_EQ(shown.left, shown.right) << "text reached the visual page";
        } else {
            // The repaint brought the text to the screen.
            pages::settle(state);
            const Area screen = box_of_pixels_unlike(whole_screen(state), all, black);
            EXPECT_EQ(screen.left, box.left);
            EXPECT_EQ(screen.top, box.top);
            EXPECT_EQ(screen.right, box.right);
            EXPECT_EQ(screen.bottom, box.bottom);
        }
        close_window(number_);
    }
}

TEST_F(TextOutput, VerticalTextAtTheFirstOutputEndsAtItsPoint) {
    // Flags TA_RIGHT | TA_BOTTOM for text turned to run upwards: the string
    // runs up to the point, its cells to the left of it; the point is the
    // top-right corner of the turned string.
    WindowState& state = open(false);
    set_text_style(4, 1, 2);  // cells 14 x 21, turned
    draw_text_at(120, 30, "HIH");
    const Area box = box_of_pixels_unlike(whole_page(state, 0), all, black);
    ASSERT_LT(box.left, box.right) << "nothing drawn";
    EXPECT_LE(box.right, 120);
    EXPECT_GE(box.top, 30);
    EXPECT_GT(box.right, 120 - 21);  // ends within the last cell
    EXPECT_LT(box.top, 30 + 14);
    EXPECT_GT(box.bottom, 30 + 14);  // more than one character high
    EXPECT_GT(box.bottom - box.top, box.right - box.left) << "not turned";
}

TEST_F(TextOutput, CharacterCellsTakeTheBackgroundColour) {
    WindowState& state = open(false);
    set_text_style(4, 0, 3);
    set_background_color(1);
    set_draw_color(15);
    const Color background = resolve_color(1);
    draw_text_at(50, 40, " H");

    const std::vector<Color> pixels = whole_page(state, 0);
    const Area cells = box_of_pixels_unlike(pixels, all, black);
    // The filled cells begin exactly at the point, whatever the glyphs look like.
    EXPECT_EQ(cells.left, 50);
    EXPECT_EQ(cells.top, 40);
    EXPECT_GT(cells.right, 50 + 16);
    int in_background = 0, in_draw_color = 0, black_inside = 0;
    for (int y = cells.top; y < cells.bottom; ++y) {
        for (int x = cells.left; x < cells.right; ++x) {
            const Color pixel = pixels[static_cast<std::size_t>(y * width + x)];
            in_background += pixel == background;
            in_draw_color += pixel == resolve_color(15);
            black_inside += pixel == black;
        }
    }
    EXPECT_EQ(black_inside, 0) << "cells are not filled";
    EXPECT_GT(in_draw_color, 0);
    // The leading space is one whole cell of background.
    EXPECT_GT(in_background, (cells.bottom - cells.top) * 4);
    EXPECT_EQ(pixels[static_cast<std::size_t>(40 * width + 50)], background);
}

TEST_F(TextOutput, TextKeepsTheDrawingColourAfterAPatternedBar) {
    WindowState& state = open(false);
    set_text_style(4, 0, 4);
    set_draw_color(14);
    set_fill_style(4, 12);  // a pattern brush: its set bits use the text colour
    fill_bar(0, 0, 100, 60);
    draw_text_at(130, 20, "H");

    const std::vector<Color> pixels = whole_page(state, 0);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
    int bar_in_fill_color = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) bar_in_fill_color += at(x, y) == resolve_color(12);
    EXPECT_GT(bar_in_fill_color, 0) << "the bar was not filled in its colour";

    int text_in_draw_color = 0, text_in_fill_color = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 100; x < width; ++x) {
            text_in_draw_color += at(x, y) == resolve_color(14);
            text_in_fill_color += at(x, y) == resolve_color(12);
        }
    }
    EXPECT_GT(text_in_draw_color, 20);
    EXPECT_EQ(text_in_fill_color, 0);
}

TEST_F(TextOutput, EmptyStringDrawsNothingButRepaintsTheWholeShownPage) {
    for (bool double_buffer : {false, true}) {
        SCOPED_TRACE(double_buffer ? "double buffer" : "single buffer");
        WindowState& state = open(double_buffer);
        pages::settle(state);
        // Page 0 changes behind the screen's back: only a repaint shows it.
        const Color marker = pages::rgb(10, 200, 30);
        pages::paint_page(state, 0, marker);
        const int active = state.active_page;
        const std::vector<Color> before = whole_page(state, active);

#ifdef _WIN32
        // With a flush marked as queued, the request stays pending to be
        // read from the Windows build's repaint queue.
        test::set_flush_queued(state, true);
        draw_text_at(20, 20, "");
        RECT area;
        const bool has_area = test::pending_area(state, area);
        test::set_flush_queued(state, false);
        EXPECT_EQ(has_area, !double_buffer);
        if (has_area) {
            EXPECT_EQ(area.left, 0);
            EXPECT_EQ(area.top, 0);
            EXPECT_EQ(area.right, width);
            EXPECT_EQ(area.bottom, height);
            PostMessageA(window_handle(state), repaint_message, 0, 0);
        }
#else
        draw_text_at(20, 20, "");
#endif
        EXPECT_EQ(whole_page(state, active), before) << "the empty string drew";
        if (double_buffer)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a repaint would be there
        else
            pages::settle(state);
        const std::vector<Color> screen = whole_screen(state);
        std::size_t showing_marker = 0;
        for (Color pixel : screen) showing_marker += pixel == marker;
        EXPECT_EQ(showing_marker, double_buffer ? 0 : screen.size());
        close_window(number_);
    }
}

}  // namespace
