// Programs with more than one window: making an open window current again,
// asking whether a window is open, and learning that the user asked to close
// a window that does not end the program.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "backends/win32/window_handle.h"
#endif

namespace {

constexpr pages::Color red = pages::rgb(255, 0, 0);

class SeveralWindows : public pages::WindowTest {};

TEST_F(SeveralWindows, AnOpenWindowCanBeMadeCurrentAgain) {
    WindowState& first = open(100, 80);
    const int first_number = number;
    WindowState& second = open(100, 80);
    const int second_number = number;
    pages::paint_page(first, 0, pages::rgb(0, 0, 0));
    pages::paint_page(second, 0, pages::rgb(0, 0, 0));

    ASSERT_TRUE(set_current_window(first_number));
    set_fill_style(1, static_cast<int>(red));
    fill_bar(0, 0, 10, 10);
    EXPECT_EQ(pages::page_pixel(first, 0, 5, 5), red);
    EXPECT_NE(pages::page_pixel(second, 0, 5, 5), red);

    // Closing the current window leaves none current; the other is made
    // current again, and the closed one no longer can be.
    close_window(-1);
    EXPECT_FALSE(is_window_open(first_number));
    EXPECT_TRUE(is_window_open(second_number));
    EXPECT_FALSE(set_current_window(first_number));
    ASSERT_TRUE(set_current_window(second_number));
    EXPECT_EQ(get_window_width(), 100);
    set_fill_style(1, static_cast<int>(red));  // each window has its own drawing state
    fill_bar(0, 0, 10, 10);
    EXPECT_EQ(pages::page_pixel(second, 0, 5, 5), red);

    for (int bad : {-1, -2, second_number + 1, 1000}) {
        EXPECT_FALSE(is_window_open(bad)) << bad;
        EXPECT_FALSE(set_current_window(bad)) << bad;
    }
    EXPECT_TRUE(set_current_window(second_number)) << "a failed call changed the current window";
}

TEST_F(SeveralWindows, TheCloseControlIsReportedOnceAndTheWindowStays) {
    WindowState& first = open(100, 80);
    const int first_number = number;
    WindowState& second = open(100, 80);
    const int second_number = number;
    EXPECT_FALSE(close_requested());

    pages::click_close_control(first);
    EXPECT_FALSE(close_requested()) << "the request of another window was reported";
    ASSERT_TRUE(set_current_window(first_number));
    EXPECT_TRUE(close_requested());
    EXPECT_FALSE(close_requested()) << "reported twice";
    EXPECT_TRUE(is_window_open(first_number));
#ifdef _WIN32
    EXPECT_TRUE(IsWindow(window_handle(first)));
#endif

    // The other window reports its own click.
    pages::click_close_control(second);
    ASSERT_TRUE(set_current_window(second_number));
    EXPECT_TRUE(close_requested());
}

}  // namespace
