// Dash records of the line styles, the style each window keeps, and the
// pens that each page holds on the Windows build.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/line_style.h"
#include "graphics.h"
#include "support/page_access.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

using Lengths = std::vector<std::uint32_t>;

Lengths lengths_of(const DashRecord& record) {
    return Lengths(record.lengths, record.lengths + record.count);
}

struct PatternCase {
    int pattern;
    Lengths lengths;
};

const Lengths alternate_16 = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0, 2};

const PatternCase pattern_cases[] = {
    {0xFFFF, {15, 1}},
    {0x0000, {0, 16}},
    {0x0001, {0, 16}},
    {0x8000, {0, 16}},
    {0x00FF, {7, 9}},
    {0xFF00, {7, 9}},
    {0xF0F0, {3, 5, 3, 5}},
    {0x1C47, {2, 4, 0, 4, 2, 4}},
    {0x5555, alternate_16},
    {0xAAAA, alternate_16},
    {0x8001, {0, 15, 0, 1}},
    {0x10000, {0, 16}},          // bits above bit 15 are ignored
    {0x7FFF00FF, {7, 9}},
    {-1, {15, 1}},
};

TEST(PatternToDashRecord, WorkedExamples) {
    for (const PatternCase& c : pattern_cases)
        EXPECT_EQ(lengths_of(pattern_to_dash_record(c.pattern)), c.lengths)
            << std::hex << "pattern 0x" << c.pattern;
}

// With square end caps a dash of d lights d + 1 positions and a gap of g
// leaves g - 1 dark, so every record must light exactly the pattern's 1-bits,
// starting at its lowest 1-bit, in 16 positions.
TEST(PatternToDashRecord, EveryPatternLightsItsOwnBits) {
    for (int pattern = 1; pattern <= 0xFFFF; ++pattern) {
        const DashRecord record = pattern_to_dash_record(pattern);
        ASSERT_GE(record.count, 2) << pattern;
        ASSERT_LE(record.count, 16) << pattern;
        ASSERT_EQ(record.count % 2, 0) << pattern;
        unsigned lit = 0;
        int position = 0;
        std::uint32_t total = 0;
        for (int i = 0; i < record.count; ++i) {
            total += record.lengths[i];
            if (i % 2 == 0) {
                for (std::uint32_t k = 0; k <= record.lengths[i]; ++k) lit |= 1u << (position++ % 16);
            } else {
                ASSERT_GE(record.lengths[i], 1u) << pattern;
                position += static_cast<int>(record.lengths[i]) - 1;
            }
        }
        ASSERT_EQ(total, 16u) << pattern;
        int lowest = 0;
        while (!(pattern & (1 << lowest))) ++lowest;
        const unsigned rotated = ((pattern >> lowest) | (pattern << (16 - lowest))) & 0xFFFF;
        ASSERT_EQ(lit, rotated) << std::hex << "pattern 0x" << pattern;
    }
}


// The pen kinds the Windows build makes for the styles.
enum class Pen { thin_solid, thin_dashed, thick_solid, geometric };

#ifdef _WIN32
DWORD pen_style_of(Pen pen) {
    switch (pen) {
    case Pen::thin_solid: return thin_solid_pen_style;
    case Pen::thin_dashed: return thin_dashed_pen_style;
    case Pen::thick_solid: return thick_solid_pen_style;
    case Pen::geometric: return line_pen_style;
    }
    return 0;
}
#endif

class LineStyles : public pages::WindowTest {
protected:
    void SetUp() override { open(64, 48, false, "pens"); }

    // Every page, brought up to date, holds the one pen made for the style:
    // the pages share it. The pens are the Windows build's own: elsewhere
    // the core draws from the record, checked by the state and the pixels.
    void expect_pens(Pen pen_kind, int width, pages::Color color, const Lengths& dashes) {
#ifdef _WIN32
        const test::PagesHeld hold(*state);
        std::vector<HGDIOBJ> seen;
        for (int page = 0; page < page_count; ++page) {
            const test::PenInfo pen = test::selected_pen(test::page_dc(*state, page));
            EXPECT_EQ(pen.style, pen_style_of(pen_kind)) << "page " << page;
            EXPECT_EQ(pen.width, static_cast<DWORD>(width)) << "page " << page;
            EXPECT_EQ(pen.color, color) << "page " << page;
            EXPECT_EQ(Lengths(pen.dashes.begin(), pen.dashes.end()), dashes) << "page " << page;
            for (HGDIOBJ other : seen) EXPECT_EQ(pen.handle, other) << "page " << page;
            seen.push_back(pen.handle);
        }
#else
        (void)pen_kind, (void)width, (void)color, (void)dashes;
#endif
    }

    // Lit pixels of row y of page 0, between x 0 and 63.
    int lit_in_row(int y) {
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        int lit = 0;
        for (int x = 0; x < shot.width; ++x) lit += shot.at(x, y) != 0;
        return lit;
    }
};

// One-pixel lines take cosmetic pens dashed in device pixels (dashes of 4,
// 3 and 8 lit pixels with gaps of 3 for the built-in styles, the pattern's
// own runs from its lowest 1-bit for style 4); thick lines geometric pens, and
// solid lines no dashes at all. On every build a line drawn across the page
// in the style lights the rows of its thickness, wholly when solid, in part
// when dashed.
struct StyleCase {
    int style, pattern, thickness;
    Pen pen;
    Lengths dashes;
};

TEST_F(LineStyles, EachStyleIsKeptAndGivesEveryPageItsPen) {
    const StyleCase cases[] = {
        {0, 0, 2, Pen::thick_solid, {}},
        {0, 0, 1, Pen::thin_solid, {}},
        {4, 0xFFFF, 1, Pen::thin_solid, {}},
        {1, 0x1234, 1, Pen::thin_dashed, {4, 3}},  // the pattern is kept but not used
        {2, 0, 1, Pen::thin_dashed, {4, 3, 8, 3}},
        {3, 0, 5, Pen::geometric, {7, 4}},
        {4, 0x00FF, 1, Pen::thin_dashed, {8, 8}},
        {4, 0xFF00, 1, Pen::thin_dashed, {8, 8}},
        {4, 0x1C47, 1, Pen::thin_dashed, {3, 3, 1, 3, 3, 3}},
        {4, 0x1C47, 3, Pen::geometric, {2, 4, 0, 4, 2, 4}},
    };
    set_draw_color(10);
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " pattern 0x" << std::hex
                                        << c.pattern << std::dec << " thickness " << c.thickness);
        set_line_style(c.style, c.pattern, c.thickness);
        EXPECT_EQ(state->line_style, c.style);
        EXPECT_EQ(state->line_pattern, c.pattern);
        EXPECT_EQ(state->line_thickness, c.thickness);
        expect_pens(c.pen, c.thickness, 0x80FF80, c.dashes);

        pages::paint_page(*state, 0, 0);
        draw_line(0, 20, 63, 20);
        const int first_row = 20 - c.thickness / 2;
        for (int y = first_row; y < first_row + c.thickness; ++y) {
            const int lit = lit_in_row(y);
            if (c.dashes.empty())
                EXPECT_EQ(lit, 64) << "row " << y;
            else if (c.thickness == 1)
                EXPECT_TRUE(lit > 8 && lit < 56) << "row " << y << ": " << lit << " lit";
            else  // the caps of thick dashes may close their gaps
                EXPECT_GT(lit, 8) << "row " << y;
        }
        EXPECT_EQ(lit_in_row(first_row - 1), 0);
        EXPECT_EQ(lit_in_row(first_row + c.thickness), 0);
    }
}

TEST_F(LineStyles, DrawColorKeepsTheStyleAndStoresTheValueAsGiven) {
    set_line_style(3, 0, 5);
    set_draw_color(12);
    EXPECT_EQ(state->draw_color, 12);
    expect_pens(Pen::geometric, 5, 0x8080FF, {7, 4});
#ifdef _WIN32
    {
        const test::PagesHeld hold(*state);
        for (int page = 0; page < page_count; ++page)
            EXPECT_EQ(GetTextColor(test::page_dc(*state, page)), 0x8080FFu) << "page " << page;
    }
#endif

    // Palette number 4 and packed 0x80 are the same dark red.
    for (int value : {4, 0x80}) {
        SCOPED_TRACE(value);
        set_draw_color(value);
        EXPECT_EQ(state->draw_color, value);
        expect_pens(Pen::geometric, 5, 0x000080, {7, 4});
#ifdef _WIN32
        {
            const test::PagesHeld hold(*state);
            for (int page = 0; page < page_count; ++page)
                EXPECT_EQ(GetTextColor(test::page_dc(*state, page)), 0x000080u) << "page " << page;
        }
#endif
        pages::paint_page(*state, 0, 0);
        draw_line(0, 10, 63, 10);
        EXPECT_EQ(pages::page_pixel(*state, 0, 0, 10), 0x000080u);
        EXPECT_EQ(pages::page_pixel(*state, 0, 1, 12), 0x000080u);  // still five wide
    }
}

TEST_F(LineStyles, StyleOutsideTheKnownOnesChangesNothing) {
    set_draw_color(14);
    set_line_style(2, 0x0F0F, 3);
#ifdef _WIN32
    HGDIOBJ before[page_count];
    {
        const test::PagesHeld hold(*state);
        for (int page = 0; page < page_count; ++page)
            before[page] = GetCurrentObject(test::page_dc(*state, page), OBJ_PEN);
    }
#endif

    for (int style : {5, -1, 1000, static_cast<int>(0x80000000u)}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        state->error_code = 0;
        set_line_style(style, 0x00FF, 7);
        EXPECT_EQ(state->line_style, 2);
        EXPECT_EQ(state->line_pattern, 0x0F0F);
        EXPECT_EQ(state->line_thickness, 3);
        EXPECT_EQ(get_error_code(), -11);
#ifdef _WIN32
        {
            const test::PagesHeld hold(*state);
            for (int page = 0; page < page_count; ++page)
                EXPECT_EQ(GetCurrentObject(test::page_dc(*state, page), OBJ_PEN), before[page]);
        }
#endif
        expect_pens(Pen::geometric, 3, 0x00FFFF, {3, 4, 7, 4});
        // Lines still come out three wide.
        pages::paint_page(*state, 0, 0);
        draw_line(0, 20, 63, 20);
        for (int y : {19, 20, 21}) EXPECT_GT(lit_in_row(y), 8) << "row " << y;
        EXPECT_EQ(lit_in_row(18) + lit_in_row(22), 0);
    }
    EXPECT_STREQ(get_error_message(-11), "Graphics error");

    // A valid style afterwards works again and leaves the code alone; reading
    // the code resets it.
    set_line_style(5, 0, 1);
    set_line_style(0, 0, 1);
    expect_pens(Pen::thin_solid, 1, 0x00FFFF, {});
    EXPECT_EQ(get_error_code(), -11);
    EXPECT_EQ(get_error_code(), 0);
}

}  // namespace
