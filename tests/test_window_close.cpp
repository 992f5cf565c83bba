// The close control, close_window and what each leaves behind.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/test_support.h"

namespace {

TEST(CloseControl, WithoutCloseExitsTheWindowStaysAndKeepsWorking) {
    const int number = open_window(160, 120, "stays", 0, 0, false, false);
    HWND window = window_handles[number];
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 1);
    SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close control's command
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    set_fill_style(1, 12);
    fill_bar(0, 0, 10, 10);
    WindowState& state = test::state_of(number);
    EXPECT_EQ(test::page_pixel(state, 0, 5, 5), 0x8080FFu);
    close_window(number);
}

TEST(CloseControl, WithCloseExitsEndsTheProcessWhileItWaitsForAKey) {
    test::Child child("\"" + test::program_folder() + "window_child.exe\" wait-close-exits");
    ASSERT_TRUE(child.started());
    HWND window = test::find_process_window(child.id(), "GrivoLibrary", "closes");
    ASSERT_NE(window, nullptr);
    Sleep(100);  // let the child reach read_key
    EXPECT_TRUE(child.running());
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(child.wait(10000), 0);
}

TEST(CloseWindow, ClosingAnotherWindowKeepsTheCurrentOneDrawable) {
    const int first = open_window(120, 90, "first", 0, 0, false, false);
    const int second = open_window(120, 90, "second", 150, 0, false, false);
    HWND first_window = window_handles[first];
    close_window(first);
    EXPECT_EQ(current_window, second);
    EXPECT_EQ(window_handles[first], nullptr);
    // The first window's thread ends and takes its window with it.
    EXPECT_TRUE(test::wait_until([&] { return !IsWindow(first_window); }));
    set_fill_style(1, 10);
    fill_bar(0, 0, 4, 4);
    EXPECT_EQ(test::page_pixel(test::state_of(second), 0, 1, 1), 0x80FF80u);
    close_window(-1);
    EXPECT_EQ(current_window, no_current_window);
}

TEST(CloseWindow, NumbersThatNameNoOpenWindowDoNothing) {
    const int number = open_window(120, 90, "kept", 0, 0, false, false);
    for (int bad : {number + 1, number + 50, -3, -7, -1000})
        close_window(bad);
    EXPECT_EQ(current_window, number);
    EXPECT_NE(window_handles[number], nullptr);
    close_window(number);
    close_window(number);  // already closed
    close_window(-1);      // no current window
    EXPECT_EQ(current_window, no_current_window);
}

TEST(CloseWindow, AllClosesEveryOpenWindowInOrder) {
    const int base = window_count;
    for (int i = 0; i < 3; ++i) open_window(100, 80, "w", 30 * i, 0, false, false);
    close_window(base + 1);
    std::vector<HWND> windows = {window_handles[base], window_handles[base + 2]};
    close_window(-2);
    for (int i = 0; i < window_count; ++i) EXPECT_EQ(window_handles[i], nullptr);
    EXPECT_EQ(current_window, no_current_window);
    for (HWND window : windows)
        EXPECT_TRUE(test::wait_until([&] { return !IsWindow(window); }));
}

}  // namespace
