// Fill styles: the pixels each one puts on a page, the fields it stores and
// the styles it rejects.
#include <gtest/gtest.h>

#include <climits>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

constexpr int page_width = 64;
constexpr int page_height = 48;
constexpr pages::Color dark_blue = 0x800000;   // background colour 1
constexpr pages::Color yellow = 0x00FFFF;      // fill colour 14
constexpr pages::Color marker = 0x123456;      // a colour no style produces

class FillStyle : public ::testing::Test {
protected:
    void SetUp() override {
        number = open_window(page_width, page_height, "fill", 0, 0, false, false);
        ASSERT_GE(number, 0);
        state = &pages::record_of(number);
        set_background_color(1);
        pages::paint_page(*state, 0, marker);
    }
    void TearDown() override { close_window(-2); }

    // Fills the page but for a border of 3 pixels (so that the fill starts
    // inside a cell) and returns page 0.
    pages::Snapshot fill_with(int style, int color) {
        set_fill_style(style, color);
        fill_bar(3, 3, page_width - 3, page_height - 3);
        return pages::page_snapshot(*state, 0);
    }

    static bool inside(int x, int y) {
        return x >= 3 && x < page_width - 3 && y >= 3 && y < page_height - 3;
    }

    int number = -1;
    WindowState* state = nullptr;
};

struct PatternCase {
    int style;
    const char* rows[8];  // '#': fill colour, '.': background colour
};

const PatternCase pattern_cases[] = {
    {4, {"###.....", "##.....#", "#.....##", ".....###", "....###.", "...###..", "..###...", ".###...."}},
    {5, {".....###", "#.....##", "##.....#", "###.....", ".###....", "..###...", "...###..", "....###."}},
    {9, {"##..##..", "..##..##", "##..##..", "..##..##", "##..##..", "..##..##", "##..##..", "..##..##"}},
    {10, {"#.......", "........", "....#...", "........", "#.......", "........", "....#...", "........"}},
    {11, {"#...#...", "........", "..#...#.", "........", "#...#...", "........", "..#...#.", "........"}},
};

TEST_F(FillStyle, BitmapPatternsAreAnchoredAtThePageTopLeft) {
    for (const PatternCase& c : pattern_cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        pages::paint_page(*state, 0, marker);
        const pages::Snapshot shot = fill_with(c.style, 14);
        EXPECT_EQ(state->fill_style, c.style);
        int wrong = 0;
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) {
                const pages::Color expected = !inside(x, y)           ? marker
                                          : c.rows[y % 8][x % 8] == '#' ? yellow
                                                                    : dark_blue;
                if (shot.at(x, y) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                  << shot.at(x, y) << ", expected 0x" << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Hatched styles: which pixels carry the line colour, described by the lines'
// direction and spacing; where within the 8-pixel cell a line falls is the
// platform's choice, so the offset is read from the picture itself.
struct HatchCase {
    int style;
    bool horizontal, vertical, rising, falling;  // line families present
};

const HatchCase hatch_cases[] = {
    {2, true, false, false, false},
    {3, false, false, true, false},   // '/'
    {6, false, false, false, true},   // '\'
    {7, true, true, false, false},
    {8, false, false, true, true},
};

int mod8(int v) { return ((v % 8) + 8) % 8; }

TEST_F(FillStyle, HatchesByDirectionAndSpacing) {
    for (const HatchCase& c : hatch_cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        pages::paint_page(*state, 0, marker);
        const pages::Snapshot shot = fill_with(c.style, 14);
        EXPECT_EQ(state->fill_style, c.style);

        // The offset of each family: the residue that every one of its
        // lines shares, read off by counting lit pixels per residue.
        int row_count[8] = {}, column_count[8] = {}, rise_count[8] = {}, fall_count[8] = {};
        int outside_wrong = 0;
        for (int y = 0; y < page_height; ++y)
            for (int x = 0; x < page_width; ++x) {
                const pages::Color pixel = shot.at(x, y);
                if (!inside(x, y)) {
                    outside_wrong += pixel != marker;
                    continue;
                }
                ASSERT_TRUE(pixel == yellow || pixel == dark_blue)
                    << "pixel (" << x << ", " << y << ") 0x" << std::hex << pixel;
                if (pixel != yellow) continue;
                ++row_count[mod8(y)];
                ++column_count[mod8(x)];
                ++rise_count[mod8(x + y)];
                ++fall_count[mod8(x - y)];
            }
        EXPECT_EQ(outside_wrong, 0);
        auto busiest = [](const int* counts) {
            int best = 0;
            for (int i = 1; i < 8; ++i)
                if (counts[i] > counts[best]) best = i;
            return best;
        };
        const int row = busiest(row_count), column = busiest(column_count);
        const int rise = busiest(rise_count), fall = busiest(fall_count);
        int wrong = 0;
        for (int y = 3; y < page_height - 3; ++y)
            for (int x = 3; x < page_width - 3; ++x) {
                const bool expected = (c.horizontal && mod8(y) == row) ||
                                      (c.vertical && mod8(x) == column) ||
                                      (c.rising && mod8(x + y) == rise) ||
                                      (c.falling && mod8(x - y) == fall);
                if ((shot.at(x, y) == yellow) != expected && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") should be "
                                  << (expected ? "lit" : "background");
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(FillStyle, SolidStylesAndTheStoredColour) {
    // Style 0 takes the background colour, whatever the colour argument.
    pages::Snapshot shot = fill_with(0, 4);
    EXPECT_EQ(state->fill_style, 0);
    EXPECT_EQ(state->fill_color, 4);         // the argument as given
    EXPECT_EQ(state->fill_rgb, 0x000080u);   // and resolved
    EXPECT_EQ(shot.at(3, 3), dark_blue);
    EXPECT_EQ(shot.at(page_width - 4, page_height - 4), dark_blue);
    EXPECT_EQ(shot.at(2, 2), marker);

    shot = fill_with(1, 14);
    EXPECT_EQ(state->fill_style, 1);
    EXPECT_EQ(state->fill_rgb, 0x00FFFFu);
    for (int y = 3; y < page_height - 3; ++y)
        for (int x = 3; x < page_width - 3; ++x) ASSERT_EQ(shot.at(x, y), yellow);

    // A style-0 brush keeps the background colour of the moment it was made.
    set_fill_style(0, 7);
    set_background_color(14);
    fill_bar(0, 0, 4, 4);
    EXPECT_EQ(pages::page_pixel(*state, 0, 1, 1), dark_blue);
}

TEST_F(FillStyle, PatternTakesTheBackgroundColourOfTheFill) {
    set_fill_style(4, 12);      // made while the background is dark blue
    set_background_color(14);   // the fill happens on yellow
    fill_bar(0, 0, 8, 8);
    EXPECT_EQ(pages::page_pixel(*state, 0, 0, 0), 0x8080FFu);  // '#': light red
    EXPECT_EQ(pages::page_pixel(*state, 0, 7, 0), yellow);     // '.': background now
}

// A packed value whose low 24 bits are 1..15 is that packed colour, never a
// palette entry: it is resolved once, when it is set.
TEST_F(FillStyle, PackedColourWithHighBitsFillsInThatColour) {
    for (int packed : {0x01000003, 0x01000005, 0x0100000F}) {
        SCOPED_TRACE(testing::Message() << std::hex << "colour 0x" << packed);
        const pages::Snapshot shot = fill_with(9, packed);
        EXPECT_EQ(state->fill_color, packed);
        EXPECT_EQ(shot.at(8, 8), static_cast<pages::Color>(packed & 0xFFFFFF));  // "##..##.."
        EXPECT_EQ(shot.at(10, 8), dark_blue);
        const pages::Snapshot solid = fill_with(1, packed);
        EXPECT_EQ(solid.at(9, 9), static_cast<pages::Color>(packed & 0xFFFFFF));
    }
}

#ifdef _WIN32
// The brush the Windows build has selected into page 0 (the page lock held).
HGDIOBJ page_brush(WindowState& state) { return GetCurrentObject(test::page_dc(state, 0), OBJ_BRUSH); }
#endif

TEST_F(FillStyle, StyleTwelveAndUnknownStylesChangeNothing) {
#ifdef _WIN32
    const test::PagesHeld hold(*state);
#endif
    set_fill_style(7, 10);
#ifdef _WIN32
    HGDIOBJ brush = page_brush(*state);
#endif
    const int color = state->fill_color;

    for (int error_before : {0, -11}) {
        state->error_code = error_before;
        set_fill_style(12, 5);
        EXPECT_EQ(state->error_code, error_before);
        EXPECT_EQ(state->fill_style, 7);
        EXPECT_EQ(state->fill_color, color);
#ifdef _WIN32
        EXPECT_EQ(page_brush(*state), brush);
#endif
    }
    for (int style : {13, -1, 100, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        state->error_code = 0;
        set_fill_style(style, 5);
        EXPECT_EQ(get_error_code(), -11);
        EXPECT_EQ(state->fill_style, 7);
        EXPECT_EQ(state->fill_color, color);
#ifdef _WIN32
        EXPECT_EQ(page_brush(*state), brush);
#endif
    }
    // A valid style does not clear the code; reading it does.
    set_fill_style(13, 5);
    set_fill_style(1, 2);
    EXPECT_EQ(get_error_code(), -11);
    EXPECT_EQ(get_error_code(), 0);
#ifdef _WIN32
    EXPECT_NE(page_brush(*state), brush);
#endif

    // The page still fills with the brush it kept.
    pages::paint_page(*state, 0, marker);
    const pages::Snapshot shot = fill_with(13, 14);
    EXPECT_EQ(shot.at(3, 3), 0x008000u);  // the style-1 brush in dark green
}

#ifdef _WIN32
// Windows only: the brushes are GDI objects of the pages' device contexts.
// Setting a fill style touches no page; drawing on the active page gives it
// the brush, and the other pages keep theirs.
TEST(FillStylePages, OnlyTheActivePageGetsTheBrush) {
    const int number = open_window(32, 24, "double", 0, 0, true, false);
    ASSERT_GE(number, 0);
    WindowState& state = pages::record_of(number);
    ASSERT_EQ(state.active_page.load(), 1);
    HGDIOBJ before[page_count];
    for (int page = 0; page < page_count; ++page) {
        const test::PagesHeld hold(state);
        before[page] = GetCurrentObject(test::raw_page_dc(state, page), OBJ_BRUSH);
    }

    set_fill_style(8, 3);
    fill_bar(0, 0, 4, 4);
    for (int page = 0; page < page_count; ++page) {
        const test::PagesHeld hold(state);
        HGDIOBJ now = GetCurrentObject(test::raw_page_dc(state, page), OBJ_BRUSH);
        if (page == 1)
            EXPECT_NE(now, before[page]);
        else
            EXPECT_EQ(now, before[page]) << "page " << page;
    }
    close_window(-2);
}

#endif

}  // namespace
