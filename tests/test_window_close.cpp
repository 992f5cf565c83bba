// The close control, close_window and what each leaves behind.
#include <gtest/gtest.h>

#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

class CloseControl : public pages::WindowTest {};

// Opened without close-exits, the window must survive both the raw close message and a simulated
// click on its close control, and must still accept drawing and reach the screen afterwards.
TEST_F(CloseControl, WithoutCloseExitsTheWindowStaysAndKeepsWorking) {
    open(160, 120);
#ifdef _WIN32
    // The window procedure answers the close message itself.
    HWND window = window_handles[number];
    // A result of 1 is the window procedure's own answer to WM_CLOSE. It is checked before the
    // simulated click, so both the message path and the control path are covered.
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 1);
#endif
    pages::click_close_control(*state);
    EXPECT_TRUE(is_window_open(number));
#ifdef _WIN32
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
#endif
    set_fill_style(1, 12);
    fill_bar(0, 0, 10, 10);
    // The bar is drawn with fill colour 12 after the close attempt, so this pixel holds that
    // colour's page value only if the page still takes drawing.
    EXPECT_EQ(pages::page_pixel(*state, 0, 5, 5), 0x8080FFu);
    pages::expect_screen_shows_page(*state, 0);
    close_window(number);
    EXPECT_FALSE(is_window_open(number));
}

#ifdef _WIN32
// A child program of tests/programs; natively test_sdl2_windows runs the same
// with a program of its own.
TEST(CloseControlExits, WithCloseExitsEndsTheProcessWhileItWaitsForAKey) {
    // The child runs with the wait-close-exits argument. Its window is looked up by the child's
    // process id, class name and title, so no other process's window can be picked.
    test::Child child("\"" + test::program_folder() + "window_child.exe\" wait-close-exits");
    ASSERT_TRUE(child.started());
    HWND window = test::find_process_window(child.id(), "GrivoLibrary", "closes");
    ASSERT_NE(window, nullptr);
    Sleep(100);  // let the child reach read_key
    EXPECT_TRUE(child.running());
    // The close command is posted rather than sent, so this thread does not block on the child's
    // window thread. Exit code 0 within 10 seconds means the close ended the process while it
    // waited for a key.
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(child.wait(10000), 0);
}
#endif

class CloseWindow : public ::testing::Test {
protected:
    // Closing every window (-2) here means a failed assertion leaves no window open for later
    // tests.
    void TearDown() override { close_window(-2); }
};

TEST_F(CloseWindow, ClosingAnotherWindowKeepsTheCurrentOneDrawable) {
    const int first = open_window(120, 90, "first", 0, 0, false, false);
    const int second = open_window(120, 90, "second", 150, 0, false, false);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
#ifdef _WIN32
    HWND first_window = window_handles[first];
#endif
    // Closing a window that is not current leaves the current one, second, unchanged and clears
    // only first's slot in the registry.
    close_window(first);
    EXPECT_EQ(library.current_window, second);
    EXPECT_EQ(library.window_handles[static_cast<std::size_t>(first)], nullptr);
    EXPECT_FALSE(is_window_open(first));
#ifdef _WIN32
    // The first window's thread ends and takes its window with it.
    EXPECT_TRUE(test::wait_until([&] { return !IsWindow(first_window); }));
#endif
    set_fill_style(1, 10);
    fill_bar(0, 0, 4, 4);
    EXPECT_EQ(pages::page_pixel(pages::record_of(second), 0, 1, 1), 0x80FF80u);
    // -1 closes the current window, and afterwards no window is current.
    close_window(-1);
    EXPECT_EQ(library.current_window, no_current_window);
}

TEST_F(CloseWindow, NumbersThatNameNoOpenWindowDoNothing) {
    const int number = open_window(120, 90, "kept", 0, 0, false, false);
    ASSERT_GE(number, 0);
    // Numbers above the one just given, and negatives other than -1 and -2, must all be ignored.
    for (int bad : {number + 1, number + 50, -3, -7, -1000})
        close_window(bad);
    EXPECT_EQ(library.current_window, number);
    EXPECT_NE(library.window_handles[static_cast<std::size_t>(number)], nullptr);
    EXPECT_TRUE(is_window_open(number));
    close_window(number);
    close_window(number);  // already closed
    close_window(-1);      // no current window
    EXPECT_EQ(library.current_window, no_current_window);
}

TEST_F(CloseWindow, AllClosesEveryOpenWindowInOrder) {
    // window_count is the next number to be given, so the three opens must get base, base+1 and
    // base+2.
    const int base = library.window_count;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(open_window(100, 80, "w", 30 * i, 0, false, false), base + i);
    close_window(base + 1);
    // The handles of base and base+2 are saved before -2 clears the registry, so their native
    // windows can be checked afterwards. On other platforms the test only checks that they were
    // set.
    const std::vector<NativeWindow> windows = {library.window_handles[static_cast<std::size_t>(base)],
                                               library.window_handles[static_cast<std::size_t>(base) + 2]};
    close_window(-2);
    // The loop covers every number given so far, including those from earlier tests, so none may
    // be left open.
    for (int i = 0; i < library.window_count; ++i) {
        EXPECT_EQ(library.window_handles[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_FALSE(is_window_open(i)) << i;
    }
    EXPECT_EQ(library.current_window, no_current_window);
#ifdef _WIN32
    for (NativeWindow window : windows)
        EXPECT_TRUE(test::wait_until([&] { return !IsWindow(static_cast<HWND>(window)); }));
#else
    for (NativeWindow window : windows) EXPECT_NE(window, nullptr);
#endif
}

}  // namespace
