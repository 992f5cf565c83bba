// Colour values, the shared palette and the background colour of the pages.
#include <gtest/gtest.h>

#include "core/colors.h"
#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

struct ColorCase {
    int value;
    pages::Color expected;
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

#ifdef _WIN32
// The background colour as each page's device context holds it: the Windows
// build hands it to GDI for text cells and hatch gaps.
void expect_page_background(WindowState& state, COLORREF expected) {
    const test::PagesHeld hold(state);
    for (int page = 0; page < page_count; ++page)
        EXPECT_EQ(GetBkColor(test::page_dc(state, page)), expected) << "page " << page;
}
#endif

class BackgroundColor : public pages::WindowTest {
protected:
    void SetUp() override { open(48, 32); }
};

TEST_F(BackgroundColor, AllFourPagesFollowAndNoPixelChanges) {
    for (int page = 0; page < page_count; ++page) pages::paint_page(*state, page, 0x123456);

    set_background_color(1);
    EXPECT_EQ(state->background_color, 1);  // stored as given, not resolved
#ifdef _WIN32
    expect_page_background(*state, 0x800000u);
#endif
    for (int page = 0; page < page_count; ++page) {
        const pages::Snapshot shot = pages::page_snapshot(*state, page);
        for (pages::Color pixel : shot.pixels) ASSERT_EQ(pixel, 0x123456u) << "page " << page;
    }
    // Every page clears to it.
    for (int page = 0; page < page_count; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        set_active_page(page);
        clear_page();
        EXPECT_EQ(pages::page_pixel(*state, page, 47, 31), 0x800000u);
    }
    set_active_page(0);

    set_background_color(0x01000005);
    EXPECT_EQ(state->background_color, 0x01000005);
#ifdef _WIN32
    expect_page_background(*state, 0x000005u);
#endif
    clear_page();
    EXPECT_EQ(pages::page_pixel(*state, 0, 0, 0), 0x000005u);
}

TEST_F(BackgroundColor, TextDrawnAfterwardsHasCellsInTheBackgroundColor) {
    set_background_color(1);
    draw_text_at(2, 2, "WM");
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    int cell = 0, ink = 0;
    for (pages::Color pixel : shot.pixels) {
        cell += pixel == 0x800000;
        ink += pixel == 0xFFFFFF;
    }
    EXPECT_GT(cell, 0) << "no dark blue behind the characters";
    EXPECT_GT(ink, 0) << "no white characters";
}

TEST_F(BackgroundColor, WindowsShareThePaletteButKeepTheirOwnBackground) {
    WindowState& first_state = *state;
    const int first = number;
    WindowState& second_state = open(48, 32);
    ASSERT_EQ(number, first + 1);

    set_background_color(14);  // the current window is the second one
    EXPECT_EQ(second_state.background_color, 14);
    EXPECT_EQ(first_state.background_color, 0);
#ifdef _WIN32
    expect_page_background(second_state, 0x00FFFFu);
    expect_page_background(first_state, 0x000000u);
#endif
    clear_page();
    EXPECT_EQ(pages::page_pixel(second_state, 0, 3, 3), 0x00FFFFu);
    ASSERT_TRUE(set_current_window(first));
    clear_page();
    EXPECT_EQ(pages::page_pixel(first_state, 0, 3, 3), 0x000000u);
    // One palette for the process: both windows resolve a number alike.
    for (int n = 0; n < 16; ++n) EXPECT_EQ(library.palette[n], color_cases[n].expected);
}

}  // namespace
