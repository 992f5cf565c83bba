// The font requests of text styles in the core's own terms: the sizes the
// reference documents, size 0's whole factors held to the range of int, and
// the turns of the writing and the letters for any direction.
#include <gtest/gtest.h>

#include <climits>

#include "core/fonts.h"

namespace {

TEST(FontRequest, EachSizeOfAFontIsLargerThanTheOneBefore) {
    for (int font = 0; font < font_count; ++font) {
        for (int size = 2; size < char_size_count; ++size) {
            SCOPED_TRACE(testing::Message() << "font " << font << " size " << size);
            const FontRequest before = font_request_for(font, 0, size - 1, 1, 1, 1, 1);
            const FontRequest r = font_request_for(font, 0, size, 1, 1, 1, 1);
            EXPECT_EQ(r.font, font);
            EXPECT_GT(r.height, before.height);
            // The small font is asked for by its height alone.
            if (font == 2)
                EXPECT_EQ(r.width, 0);
            else
                EXPECT_GT(r.width, before.width);
        }
    }
    const int small_heights[] = {8, 10, 11, 13, 15, 18, 21, 25, 30, 36};
    for (int size = 1; size < char_size_count; ++size)
        EXPECT_EQ(font_request_for(2, 0, size, 1, 1, 1, 1).height, small_heights[size - 1])
            << "size " << size;
}

TEST(FontRequest, SizeZeroIsSizeFourTimesWholeFactorsHeldToInt) {
    struct Case {
        const char* what;
        int font, mult_x, div_x, mult_y, div_y;
        long long factor_x, factor_y;
    };
    const Case cases[] = {
        {"factors 1", 5, 1, 1, 1, 1, 1, 1},
        {"factors 2 and 3", 4, 2, 1, 3, 1, 2, 3},
        {"a fraction is truncated", 1, 3, 2, 7, 8, 1, 0},
        {"a divisor of 0 gives factor 0", 3, 1, 0, 5, 0, 0, 0},
        {"negative factors", 4, -6, 2, 4, -2, -3, -2},
        {"a factor beyond int does not trap", 3, INT_MIN, -1, INT_MAX, 1,
         -static_cast<long long>(INT_MIN), INT_MAX},
        {"a negative product beyond int", 3, INT_MIN, 1, 1, 1, INT_MIN, 1},
    };
    // The cell of size 4 times the factor, held to the range of int.
    const auto scaled = [](int cell, long long factor) {
        const long long product = cell * factor;
        if (product > INT_MAX) return INT_MAX;
        if (product < INT_MIN) return INT_MIN;
        return static_cast<int>(product);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FontRequest four = font_request_for(c.font, 0, 4, 1, 1, 1, 1);
        const FontRequest r = font_request_for(c.font, 0, 0, c.mult_x, c.div_x, c.mult_y, c.div_y);
        EXPECT_EQ(r.width, scaled(four.width, c.factor_x));
        EXPECT_EQ(r.height, scaled(four.height, c.factor_y));
    }
    // Font 0 has no size 0 of its own: the factors change nothing.
    const FontRequest console = font_request_for(0, 0, 0, 5, 1, 7, 1);
    EXPECT_EQ(console.width, 0);
    EXPECT_EQ(console.height, 0);
    // Any other size ignores the factors.
    const FontRequest two = font_request_for(3, 0, 2, 5, 0, 7, 2);
    EXPECT_EQ(two.width, font_request_for(3, 0, 2, 1, 1, 1, 1).width);
    EXPECT_EQ(two.height, font_request_for(3, 0, 2, 1, 1, 1, 1).height);
}

TEST(FontRequest, OddDirectionsTurnTheLetters) {
    struct Case {
        int direction, letter_turns;
    };
    const Case cases[] = {{0, 0},  {1, 1},  {2, 0},  {3, 1},       {4, 0},       {5, 1},
                          {-1, 1}, {-2, 0}, {-3, 1}, {INT_MAX, 1}, {INT_MIN, 0}, {INT_MIN + 1, 1}};
    for (const Case& c : cases) {
        const FontRequest r = font_request_for(8, c.direction, 5, 1, 1, 1, 1);
        EXPECT_EQ(r.direction, c.direction);
        EXPECT_EQ(r.letter_turns, c.letter_turns) << "direction " << c.direction;
    }
}

}  // namespace
