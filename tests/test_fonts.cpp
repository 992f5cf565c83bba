// Font requests of the text styles, the font that the pages hold, and the
// lifetime of that font.
#include <gtest/gtest.h>

#include <vector>

#include <climits>
#include <string>

#include "graphics.h"
#include "support/test_support.h"
#include "backends/win32/gdi_fonts.h"
#include "core/fonts.h"

namespace {

// What CreateFontA is expected to receive (and a page to report back): the
// core's request for the style as this backend asks for it.
struct ExpectedFont {
    // Height and width are the cell the backend asks for; 0 appears where a factor or divisor
    // works out to zero, and every font 2 case asks for width 0.
    int height;
    int width;
    // The direction is not clamped here: request-only direction -1 gives -900 and direction 5
    // gives 4500.
    int escapement;
    int orientation;
    // 700 for fonts 0 and 10, 400 for every other font in the cases.
    int weight;
    // Compared with the byte lfPitchAndFamily that the page's font reports.
    int pitch_and_family;
    const char* face;
};

// The arguments of set_text_style plus the four user character factors, which the PageFont tests
// write into the window state before each call; in these cases the factors change the result only
// at size 0.
struct StyleCase {
    const char* what;
    int font, direction, char_size;
    int mult_x, div_x, mult_y, div_y;
    ExpectedFont expected;
};

// Every distinct column of sizes, size 0 with the user factors, and the
// directions. Expected values are the character cells of the size table.
const StyleCase style_cases[] = {
    {"font 0 size 1", 0, 0, 1, 1, 1, 1, 1, {8, 8, 0, 0, 700, 0x01, "Console"}},
    {"font 0 size 10", 0, 0, 10, 1, 1, 1, 1, {80, 80, 0, 0, 700, 0x01, "Console"}},
    {"font 1 size 1", 1, 0, 1, 1, 1, 1, 1, {18, 13, 0, 0, 400, 0x12, "Times New Roman"}},
    {"font 7 size 10", 7, 0, 10, 1, 1, 1, 1, {124, 88, 0, 0, 400, 0x42, "Script"}},
    {"font 2 size 3", 2, 0, 3, 1, 1, 1, 1, {11, 0, 0, 0, 400, 0x32, "Small Fonts"}},
    {"font 2 size 10", 2, 0, 10, 1, 1, 1, 1, {36, 0, 0, 0, 400, 0x32, "Small Fonts"}},
    {"font 3 size 2", 3, 0, 2, 1, 1, 1, 1, {21, 12, 0, 0, 400, 0x02, "MS Sans Serif"}},
    {"font 5 size 6", 5, 0, 6, 1, 1, 1, 1, {53, 31, 0, 0, 400, 0x42, "Script"}},
    {"font 6 size 5", 6, 0, 5, 1, 1, 1, 1, {42, 25, 0, 0, 400, 0x02, "Times New Roman"}},
    {"font 8 size 7", 8, 0, 7, 1, 1, 1, 1, {64, 38, 0, 0, 400, 0x02, "Courier New"}},
    {"font 9 size 1", 9, 0, 1, 1, 1, 1, 1, {19, 11, 0, 0, 400, 0x02, "Times New Roman"}},
    {"font 10 size 9", 10, 0, 9, 1, 1, 1, 1, {96, 57, 0, 0, 700, 0x02, "Courier New Bold"}},
    {"font 4 size 1", 4, 0, 1, 1, 1, 1, 1, {19, 13, 0, 0, 400, 0x22, "Arial"}},
    {"font 4 size 8", 4, 0, 8, 1, 1, 1, 1, {80, 55, 0, 0, 400, 0x22, "Arial"}},
    // Size 0: size 4 of the font scaled by whole factors (font 0: no size).
    {"font 0 size 0 ignores the factors", 0, 0, 0, 5, 1, 7, 1,
     {0, 0, 0, 0, 700, 0x01, "Console"}},
    {"font 5 size 0, factors 1", 5, 0, 0, 1, 1, 1, 1, {32, 19, 0, 0, 400, 0x42, "Script"}},
    {"font 5 size 0, width 3/2 is factor 1", 5, 0, 0, 3, 2, 1, 1,
     {32, 19, 0, 0, 400, 0x42, "Script"}},
    {"font 4 size 0, factors 2 and 3", 4, 0, 0, 2, 1, 3, 1, {96, 44, 0, 0, 400, 0x22, "Arial"}},
    {"font 1 size 0, width 1/2 is factor 0", 1, 0, 0, 1, 2, 1, 1,
     {31, 0, 0, 0, 400, 0x12, "Times New Roman"}},
    {"font 1 size 0, height 7/8 is factor 0", 1, 0, 0, 1, 1, 7, 8,
     {0, 22, 0, 0, 400, 0x12, "Times New Roman"}},
    {"font 3 size 0, width divisor 0", 3, 0, 0, 1, 0, 1, 1,
     {32, 0, 0, 0, 400, 0x02, "MS Sans Serif"}},
    {"font 3 size 0, both divisors 0", 3, 0, 0, 5, 0, 5, 0,
     {0, 0, 0, 0, 400, 0x02, "MS Sans Serif"}},
    {"size 2 ignores the factors", 3, 0, 2, 5, 0, 7, 2, {21, 12, 0, 0, 400, 0x02, "MS Sans Serif"}},
    // Directions: escapement direction x 900, orientation (direction & 1) x 900.
    {"direction 1", 3, 1, 2, 1, 1, 1, 1, {21, 12, 900, 900, 400, 0x02, "MS Sans Serif"}},
    {"direction 2", 3, 2, 2, 1, 1, 1, 1, {21, 12, 1800, 0, 400, 0x02, "MS Sans Serif"}},
    {"direction 3", 3, 3, 2, 1, 1, 1, 1, {21, 12, 2700, 900, 400, 0x02, "MS Sans Serif"}},
};

// Cases that need no window: values the pages should never see.
const StyleCase request_only_cases[] = {
    {"direction -1", 3, -1, 2, 1, 1, 1, 1, {21, 12, -900, 900, 400, 0x02, "MS Sans Serif"}},
    {"direction 5", 3, 5, 2, 1, 1, 1, 1, {21, 12, 4500, 900, 400, 0x02, "MS Sans Serif"}},
    {"negative factors", 4, 0, 0, -6, 2, 4, -2, {-64, -66, 0, 0, 400, 0x22, "Arial"}},
    {"a factor beyond int does not trap and is held", 3, 0, 0, INT_MIN, -1, INT_MAX, 1,
     {INT_MAX, INT_MAX, 0, 0, 400, 0x02, "MS Sans Serif"}},
    {"a negative product beyond int is held", 3, 0, 0, INT_MIN, 1, 1, 1,
     {32, INT_MIN, 0, 0, 400, 0x02, "MS Sans Serif"}},
};

// Runs the core's font_request_for and then the backend's gdi_font_for, with no window, and checks
// every field. Worked from the cases: font 5 size 0 gives 32 x 19, so font 4 size 0 with factors 2
// and 3 gives 96 = 3 x 32 by 44 = 2 x 22; with width -6/2 = -3 and height 4/-2 = -2 it gives -66
// by -64.
void expect_request(const StyleCase& c) {
    SCOPED_TRACE(c.what);
    const GdiFont r = gdi_font_for(font_request_for(c.font, c.direction, c.char_size, c.mult_x,
                                                    c.div_x, c.mult_y, c.div_y));
    EXPECT_EQ(r.height, c.expected.height);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.escapement, c.expected.escapement);
    EXPECT_EQ(r.orientation, c.expected.orientation);
    EXPECT_EQ(r.weight, c.expected.weight);
    EXPECT_EQ(r.pitch_and_family, c.expected.pitch_and_family);
    EXPECT_STREQ(r.face_name, c.expected.face);
}

// Runs both tables, so the request-only values are checked as well, without a page ever receiving
// them.
TEST(FontRequest, FollowsTheSizeTableFactorsAndDirection) {
    for (const StyleCase& c : style_cases) expect_request(c);
    for (const StyleCase& c : request_only_cases) expect_request(c);
}

// Fonts that share a size column must give equal heights and widths at every size, including size
// 0 with factors of 1.
TEST(FontRequest, FontsSharingASizeColumnGetTheSameCells) {
    // The columns of the size table: fonts listed together share all 11 pairs.
    const int columns[][6] = {{0, -1}, {1, 7, -1}, {2, -1}, {3, 5, 6, 8, 9, 10}, {4, -1}};
    for (const auto& column : columns) {
        for (int i = 1; i < 6 && column[i] >= 0; ++i) {
            // Runs through each size from 0 up to char_size_count.
            for (int size = 0; size < char_size_count; ++size) {
                SCOPED_TRACE("font " + std::to_string(column[i]) + " size " +
                             std::to_string(size));
                const FontRequest first = font_request_for(column[0], 0, size, 1, 1, 1, 1);
                const FontRequest other = font_request_for(column[i], 0, size, 1, 1, 1, 1);
                EXPECT_EQ(other.height, first.height);
                EXPECT_EQ(other.width, first.width);
            }
        }
    }
    // Font 0 is square, 8n by 8n.
    for (int size = 1; size < char_size_count; ++size) {
        const FontRequest r = font_request_for(0, 0, size, 1, 1, 1, 1);
        EXPECT_EQ(r.width, 8 * size);
        EXPECT_EQ(r.height, 8 * size);
    }
}

// A window of its own for each test: the start state of a new window.
class PageFont : public ::testing::Test {
protected:
    // The state pointer lets the tests set the user factors and read the stored style directly.
    void SetUp() override {
        number_ = open_window(160, 120, "fonts", 0, 0, false, false);
        ASSERT_GE(number_, 0);
        state_ = &test::state_of(number_);
    }
    // Closes the window only while window_handles still holds it, because the deletion test closes
    // the window itself.
    void TearDown() override {
        if (number_ >= 0 && window_handles[number_]) close_window(number_);
    }

    // The font of every page; fails the test unless all four hold the same.
    HFONT page_font() {
        // The lock is held only while every page's device context is read; the comparison of the
        // fonts happens after it is released.
        test::page_lock(*state_).acquire(INFINITE);
        HGDIOBJ fonts[page_count];
        for (int page = 0; page < page_count; ++page)
            fonts[page] = GetCurrentObject(test::page_dc(*state_, page), OBJ_FONT);
        test::page_lock(*state_).release();
        for (int page = 1; page < page_count; ++page)
            EXPECT_EQ(fonts[page], fonts[0]) << "page " << page;
        // Page 0's font is returned; any page that differs has already failed the test.
        return static_cast<HFONT>(fonts[0]);
    }

    int number_ = -1;
    WindowState* state_ = nullptr;
};

TEST_F(PageFont, PagesHoldTheFontOfTheStyle) {
    for (const StyleCase& c : style_cases) {
        SCOPED_TRACE(c.what);
        // The factors must be in place before set_text_style, because a size-0 request is built
        // from them.
        state_->user_char_mult_x = c.mult_x;
        state_->user_char_div_x = c.div_x;
        state_->user_char_mult_y = c.mult_y;
        state_->user_char_div_y = c.div_y;
        set_text_style(c.font, c.direction, c.char_size);
        EXPECT_EQ(state_->font, c.font);
        EXPECT_EQ(state_->text_direction, c.direction);
        EXPECT_EQ(state_->char_size, c.char_size);
        // A valid style leaves the error code at 0.
        EXPECT_EQ(state_->error_code, 0);

        LOGFONTA held{};
        // GetObjectA fills a whole LOGFONTA only when the handle is a font, so this also checks
        // the handle's kind.
        ASSERT_EQ(GetObjectA(page_font(), sizeof held, &held), static_cast<int>(sizeof held));
        EXPECT_EQ(held.lfHeight, c.expected.height);
        EXPECT_EQ(held.lfWidth, c.expected.width);
        EXPECT_EQ(held.lfEscapement, c.expected.escapement);
        EXPECT_EQ(held.lfOrientation, c.expected.orientation);
        EXPECT_EQ(held.lfWeight, c.expected.weight);
        // The three style flags are always off, and the character set is always DEFAULT_CHARSET,
        // whichever style is chosen.
        EXPECT_EQ(held.lfItalic, 0);
        EXPECT_EQ(held.lfUnderline, 0);
        EXPECT_EQ(held.lfStrikeOut, 0);
        EXPECT_EQ(held.lfCharSet, DEFAULT_CHARSET);
        EXPECT_EQ(held.lfPitchAndFamily, c.expected.pitch_and_family);
        EXPECT_STREQ(held.lfFaceName, c.expected.face);
    }
}

// Going back to an earlier style must give the very same HFONT handle, so the font is kept and
// reused, not made again.
TEST_F(PageFont, AStyleUsedBeforeSelectsItsKeptFontAgain) {
    set_text_style(3, 0, 2);
    const HFONT first = page_font();
    set_text_style(8, 1, 5);
    const HFONT second = page_font();
    ASSERT_NE(second, first);
    for (int round = 0; round < 4; ++round) {
        set_text_style(3, 0, 2);
        EXPECT_EQ(page_font(), first) << "round " << round;
        set_text_style(8, 1, 5);
        EXPECT_EQ(page_font(), second) << "round " << round;
    }
    // The first font is still a live GDI font after eight more selections.
    EXPECT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_FONT));
}

TEST_F(PageFont, KeptFontsAreBoundedAndTheLeastRecentlyUsedGoFirst) {
    // Style (4, 0, 1) is used between all others, so it stays the most
    // recently used but one; 3 x 4 x 10 other styles overflow the cache.
    set_text_style(4, 0, 1);
    const HFONT favourite = page_font();
    std::vector<HFONT> others;
    for (int font : {1, 3, 8})
        for (int direction = 0; direction < 4; ++direction)
            for (int size = 1; size <= 10; ++size) {
                set_text_style(font, direction, size);
                others.push_back(page_font());
                set_text_style(4, 0, 1);
                ASSERT_EQ(page_font(), favourite);
            }
    // Without more styles than cache slots, nothing would need to be evicted.
    ASSERT_GT(static_cast<int>(others.size()), font_cache_size);
    int alive = 0;
    for (HFONT font : others) alive += GetObjectType(font) == OBJ_FONT;
    // The cache holds the favourite and the latest others; the rest are gone.
    EXPECT_EQ(alive, font_cache_size - 1);
    // Type 0 means the handle no longer names a GDI object: the oldest font was deleted.
    EXPECT_EQ(GetObjectType(others.front()), 0u);
    EXPECT_EQ(GetObjectType(others.back()), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetObjectType(favourite), static_cast<DWORD>(OBJ_FONT));
}

TEST_F(PageFont, TextIsMeasuredAsOnThePageWithNoFontSelectedIntoIt) {
    // Two passes: the first makes each style's font, the second finds it
    // kept (the cases outnumber the cache, so some are made again). Each
    // style is measured while the page holds the font of the case before.
    const char* text = "Hg Wq 4";
    // Measuring is checked against the active page, the page that set_text_style gives the font
    // to.
    const int active = state_->active_page.load();
    for (int pass = 0; pass < 2; ++pass)
        for (const StyleCase& c : style_cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", pass " << pass);
            state_->user_char_mult_x = c.mult_x;
            state_->user_char_div_x = c.div_x;
            state_->user_char_mult_y = c.mult_y;
            state_->user_char_div_y = c.div_y;
            set_text_style(c.font, c.direction, c.char_size);
            HGDIOBJ held_before;
            {
                const test::PagesHeld hold(*state_);
                held_before = GetCurrentObject(test::raw_page_dc(*state_, active), OBJ_FONT);
            }
            // Measuring must leave the page holding the font it held before, as the check below
            // confirms.
            const int width = text_width(text), height = text_height(text);
            {
                const test::PagesHeld hold(*state_);
                EXPECT_EQ(GetCurrentObject(test::raw_page_dc(*state_, active), OBJ_FONT),
                          held_before)
                    << "measuring selected a font into the page";
            }
            // The page, holding the style's font, measures the same.
            const HFONT font = page_font();
            const test::PagesHeld hold(*state_);
            HDC page = test::raw_page_dc(*state_, active);
            ASSERT_EQ(GetCurrentObject(page, OBJ_FONT), font);
            SIZE size{};
            // The 7 is the length of text.
            ASSERT_TRUE(GetTextExtentPoint32A(page, text, 7, &size));
            // Directions 1 and 3 run the text at 90 and 270 degrees, so text_width is the extent's
            // height and text_height is its width.
            const bool upright = c.direction % 2 == 0;
            EXPECT_EQ(width, upright ? size.cx : size.cy);
            EXPECT_EQ(height, upright ? size.cy : size.cx);
            EXPECT_GT(width, 0);
            EXPECT_GT(height, 0);
        }
    EXPECT_EQ(state_->error_code, 0);
}

TEST_F(PageFont, KeptFontsAndTheirMeasuringDcsAreDeletedWhenTheWindowCloses) {
    // Styles measured (a DC each) and one only drawn with (the page's font).
    for (int size = 1; size <= 5; ++size) {
        set_text_style(8, 0, size);
        EXPECT_GT(text_width("W"), 0);
    }
    // This style is only selected into the pages and never measured, so its entry has no DC.
    set_text_style(4, 1, 3);
    HFONT font = page_font();
    ASSERT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    std::vector<HGDIOBJ> kept;
    int measuring_dcs = 0;
    {
        const test::PagesHeld hold(*state_);
        const FontCache& cache = test::platform(*state_).fonts;
        // Read under the page lock. An entry with a null dc is a font that was never measured, and
        // only its font is collected.
        for (int i = 0; i < cache.count; ++i) {
            kept.push_back(cache.entries[i].font);
            if (!cache.entries[i].dc) continue;
            ++measuring_dcs;
            ASSERT_EQ(GetObjectType(cache.entries[i].dc), static_cast<DWORD>(OBJ_MEMDC));
            EXPECT_EQ(GetCurrentObject(cache.entries[i].dc, OBJ_FONT), cache.entries[i].font);
            kept.push_back(cache.entries[i].dc);
            // The bitmap selected into the measuring DC is collected too, so its deletion is
            // checked along with the font and the DC.
            kept.push_back(GetCurrentObject(cache.entries[i].dc, OBJ_BITMAP));
        }
    }
    // Exactly the five measured styles have measuring DCs.
    EXPECT_EQ(measuring_dcs, 5);
    close_window(number_);
    // After the window closes, the page's font and every collected font, DC and bitmap must report
    // type 0.
    EXPECT_EQ(GetObjectType(font), 0u);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(GetObjectType(kept[i]), 0u) << "object " << i << " of the kept fonts";
}

TEST_F(PageFont, FontOrSizeOutsideTheTablesChangesNothing) {
    struct Bad {
        int font, char_size, error_code;
    };
    // A font outside 0..10 gives -14 and a size outside 0..10 gives -11; when both are out, the
    // font's code wins, so the font is checked first.
    const Bad cases[] = {
        {11, 1, -14}, {-1, 1, -14}, {INT_MAX, 2, -14}, {INT_MIN, 2, -14},
        {3, 11, -11}, {3, -1, -11}, {3, INT_MIN, -11},
        {12, 12, -14},  // both out of range: the font is reported
    };
    // Sets a known good style, which each rejected call must leave unchanged, direction included.
    set_text_style(4, 1, 3);
    HFONT font = page_font();
    for (const Bad& c : cases) {
        SCOPED_TRACE("font " + std::to_string(c.font) + " size " + std::to_string(c.char_size));
        // Cleared before each case, so the code seen afterwards comes only from that case's call.
        state_->error_code = 0;
        // Direction 2 is valid, yet the stored direction stays 1, because the whole call is
        // rejected.
        set_text_style(c.font, 2, c.char_size);
        EXPECT_EQ(state_->error_code, c.error_code);
        EXPECT_EQ(state_->font, 4);
        EXPECT_EQ(state_->text_direction, 1);
        EXPECT_EQ(state_->char_size, 3);
        EXPECT_EQ(page_font(), font);
        // The kept font must still exist; a rejected style deletes nothing.
        EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
    }
}

}  // namespace
