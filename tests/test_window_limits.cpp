// The sizes and titles a window can be made with, and what open_window does
// beyond them.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/library_state.h"
#include "core/window_limits.h"
#include "graphics.h"
#include "support/page_access.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

TEST(WindowLimits, SizesThePagesCanHold) {
    struct Case {
        int width, height;
        bool allowed;
    };
    const Case cases[] = {
        {1, 1, true},          {640, 480, true},      {32767, 512, true},
        {4096, 4096, true},    {4096, 4097, false},   {32767, 513, false},
        {32768, 1, false},     {1, 32768, false},     {0, 0, false},
        {0, 100, false},       {100, 0, false},       {-5, -5, false},
        {INT_MIN, 100, false}, {INT_MAX, INT_MAX, false}, {100000, 100000, false},
        // A product that wraps around in 32 bits must not pass.
        {65536, 65536, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_size_allowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
}

TEST(WindowLimits, TitlesAreCutToTheLongestTheWindowTakes) {
    EXPECT_EQ(window_title_for(nullptr), "");
    EXPECT_EQ(window_title_for("Bar Chart"), "Bar Chart");
    const std::string longest(max_title_length, 'a');
    EXPECT_EQ(window_title_for(longest.c_str()), longest);
    const std::string longer = longest + "bcd";
    EXPECT_EQ(window_title_for(longer.c_str()), longest);
}

TEST(WindowLimits, SizesBeyondTheLimitsGiveMinusOneAndTheCodeOnTheCurrentWindow) {
    const int current = open_window(120, 80, "current", 0, 0, false, false);
    ASSERT_GE(current, 0);
    const int count = library.window_count;
    const int sizes[][2] = {{100000, 100000}, {INT_MAX, INT_MAX}, {-5, -5},
                            {INT_MIN, INT_MIN}, {0, 0}, {5000, 5000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        pages::record_of(current).error_code = 0;  // to see this call's code
        EXPECT_EQ(open_window(size[0], size[1], "too big", 0, 0, false, false), -1);
        EXPECT_EQ(get_error_code(), -11);
        EXPECT_EQ(library.window_count, count) << "a window was counted";
        EXPECT_EQ(library.current_window, current);
    }
    close_window(-2);
}

TEST(WindowLimits, AnOverlongTitleIsCutInsteadOfShowingABox) {
#ifdef _WIN32
    // A box would wait for someone to close it: the child would not end. The
    // child reads the title back from the window itself.
    test::Child child("\"" + test::program_folder() + "window_child.exe\" long-title");
    ASSERT_TRUE(child.started());
    EXPECT_EQ(child.wait(20000), 0);
#else
    // Natively in this program: the window opens with the title cut (a box
    // instead would hold the test until its time-out).
    const std::string title(40000, 't');
    const int number = open_window(160, 120, title.c_str(), 0, 0, false, false);
    ASSERT_GE(number, 0);
    EXPECT_EQ(pages::record_of(number).title, std::string(max_title_length, 't'));
    close_window(-2);
#endif
}

}  // namespace
