// Colour values, the shared palette and the background colour of the pages.
#include <gtest/gtest.h>

#include "core/colors.h"
#include "graphics.h"
#include "support/test_support.h"

namespace {

struct ColorCase {
    int value;
    COLORREF expected;
};

// Every palette number, then packed values around and beyond the palette.
const ColorCase color_cases[] = {
    {0, 0x000000},  {1, 0x800000},  {2, 0x008000},  {3, 0x808000},
    {4, 0x000080},  {5, 0x800080},  {6, 0x008080},  {7, 0xC0C0C0},
    {8, 0x808080},  {9, 0xFF8080},  {10, 0x80FF80}, {11, 0xFFFF80},
    {12, 0x8080FF}, {13, 0xFF80FF}, {14, 0x00FFFF}, {15, 0xFFFFFF},
    {-1, 0xFFFFFF},                     // negative values are packed colours
    {-16, 0xFFFFF0},
    {16, 0x000010},                     // the first value past the palette
    {0x7F123456, 0x123456},             // the top byte is ignored
    {0xFFFFFF, 0xFFFFFF},
    {0x80, 0x000080},
    {0x01000005, 0x000005},             // red 5, which plain 5 cannot name
    {static_cast<int>(0x80000000u), 0x000000},
    {0x00ABCDEF, 0xABCDEF},
};

TEST(ResolveColor, PaletteNumbersAndPackedValues) {
    fill_palette();
    for (const ColorCase& c : color_cases)
        EXPECT_EQ(resolve_color(c.value), c.expected) << "colour value " << c.value;
}

class BackgroundColor : public ::testing::Test {
protected:
    void SetUp() override {
        number = open_window(48, 32, "background", 0, 0, false, false);
        ASSERT_GE(number, 0);
    }
    void TearDown() override { close_window(-2); }
    int number = -1;
};

TEST_F(BackgroundColor, AllFourPagesFollowAndNoPixelChanges) {
    WindowState& state = test::state_of(number);
    const test::PagesHeld hold(state);
    for (int page = 0; page < page_count; ++page) test::paint_page(state, page, 0x123456);

    set_background_color(1);
    EXPECT_EQ(state.background_color, 1);  // stored as given, not resolved
    for (int page = 0; page < page_count; ++page) {
        EXPECT_EQ(GetBkColor(test::page_dc(state, page)), 0x800000u) << "page " << page;
        const test::Snapshot shot = test::page_snapshot(state, page);
        for (COLORREF pixel : shot.pixels) ASSERT_EQ(pixel, 0x123456u) << "page " << page;
    }

    set_background_color(0x01000005);
    EXPECT_EQ(state.background_color, 0x01000005);
    for (int page = 0; page < page_count; ++page)
        EXPECT_EQ(GetBkColor(test::page_dc(state, page)), 0x000005u) << "page " << page;
}

TEST_F(BackgroundColor, TextDrawnAfterwardsHasCellsInTheBackgroundColor) {
    WindowState& state = test::state_of(number);
    set_background_color(1);
    draw_text_at(2, 2, "WM");
    const test::Snapshot shot = test::page_snapshot(state, 0);
    int cell = 0, ink = 0;
    for (COLORREF pixel : shot.pixels) {
        cell += pixel == 0x800000;
        ink += pixel == 0xFFFFFF;
    }
    EXPECT_GT(cell, 0) << "no dark blue behind the characters";
    EXPECT_GT(ink, 0) << "no white characters";
}

TEST_F(BackgroundColor, WindowsShareThePaletteButKeepTheirOwnBackground) {
    const int second = open_window(48, 32, "second", 60, 0, false, false);
    ASSERT_EQ(second, number + 1);
    WindowState& first_state = test::state_of(number);
    WindowState& second_state = test::state_of(second);
    const test::PagesHeld hold_first(first_state), hold_second(second_state);

    set_background_color(14);  // the current window is the second one
    EXPECT_EQ(second_state.background_color, 14);
    EXPECT_EQ(first_state.background_color, 0);
    for (int page = 0; page < page_count; ++page) {
        EXPECT_EQ(GetBkColor(test::page_dc(second_state, page)), 0x00FFFFu);
        EXPECT_EQ(GetBkColor(test::page_dc(first_state, page)), 0x000000u);
    }
    // One palette for the process: both windows resolve a number alike.
    for (int n = 0; n < 16; ++n) EXPECT_EQ(palette[n], color_cases[n].expected);
}

}  // namespace
