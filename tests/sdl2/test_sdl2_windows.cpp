// Windows and pages of the SDL2 backend in real X11 windows: size, place,
// title and decorations; what the screen shows after drawing, flips,
// refreshes and exposures, compared with the pages and with the memory
// backend's rendering of the same calls; the close control.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "graphics.h"
#include "scene.h"
#include "sdl2_test_support.h"
#include "x_display.h"

namespace {

// x is a fresh XDisplay for each test, so each test has its own server connection. TearDown runs
// close_window(-2) even when a fatal assertion ended the test early.
class Sdl2Windows : public ::testing::Test {
protected:
    void TearDown() override { close_window(-2); }
    XDisplay x;
};

TEST_F(Sdl2Windows, ClientAreaIsTheSizeAndPlaceAskedWithTheTitle) {
    ASSERT_TRUE(x.open());
    struct Case {
        const char* title;
        int width, height, left, top;
        bool decorated;
    } cases[] = {
        {"wide one", 300, 120, 40, 50, true},
        {"tall one", 90, 333, 401, 17, true},
        {nullptr, 150, 70, 222, 311, false},
        {"", 33, 44, 600, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "(null)");
        ASSERT_GE(open_window(c.width, c.height, c.title, c.left, c.top, false, false), 0);
        // Looked up by place and size, not by title, because two cases have no title to search
        // for; the match also proves the client area lies exactly at (left, top).
        const unsigned long window = x.find_window_at(ScreenRect{c.left, c.top, c.width, c.height});
        ASSERT_NE(window, 0u);
        // A null title and an empty one are both expected to read back as an empty _NET_WM_NAME.
        EXPECT_EQ(x.title(window), c.title ? c.title : "");
        // In these cases only the windows with a non-empty title are expected to carry
        // decorations.
        EXPECT_EQ(x.decorated(window), c.decorated);
    }
}

TEST_F(Sdl2Windows, TheScreenShowsThePageAsTheMemoryBackendDrawsIt) {
    const std::vector<std::uint32_t> reference = reference_scene();
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(scene_width * scene_height));
    const int number = open_window(scene_width, scene_height, "scene", 10, 10, false, false);
    ASSERT_GE(number, 0);
    const unsigned long window = x.find_window("scene");
    ASSERT_NE(window, 0u);
    draw_scene();
    // The page must match at once; the screen only after auto refresh has run, so it is polled
    // below.
    EXPECT_EQ(differences(visual_page_pixels(number), reference), 0u);
    // Auto refresh shows it at the next frame.
    EXPECT_TRUE(eventually([&] { return differences(x.pixels(window), reference) == 0; }))
        << differences(x.pixels(window), reference) << " pixels differ on the screen";
}

TEST_F(Sdl2Windows, AFlipShowsTheOtherPageBeforeItReturns) {
    const int number = open_window(scene_width, scene_height, "flip", 10, 10, false, false);
    ASSERT_GE(number, 0);
    const unsigned long window = x.find_window("flip");
    ASSERT_NE(window, 0u);
    set_background_color(2);
    clear_page();
    const std::vector<std::uint32_t> first = visual_page_pixels(number);
    ASSERT_TRUE(eventually([&] { return differences(x.pixels(window), first) == 0; }));
    // Page 1 is drawn on while page 0 stays visual.
    set_active_page(1);
    draw_scene();
    // Drawing on a hidden page shows nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(differences(x.pixels(window), first), 0u);
    set_visual_page(1);
    // No polling here: any lag after set_visual_page returns fails the test.
    EXPECT_EQ(differences(x.pixels(window), reference_scene()), 0u);
    set_visual_page(0);
    EXPECT_EQ(differences(x.pixels(window), first), 0u);
}

TEST_F(Sdl2Windows, WithoutAutoRefreshOnlyRefreshWindowShowsDrawing) {
    const int number = open_window(64, 48, "refresh", 10, 10, false, false);
    ASSERT_GE(number, 0);
    const unsigned long window = x.find_window("refresh");
    ASSERT_NE(window, 0u);
    const std::vector<std::uint32_t> black = visual_page_pixels(number);
    ASSERT_TRUE(eventually([&] { return differences(x.pixels(window), black) == 0; }));
    // A newly mapped window may still be exposed once more, which rightly
    // repaints it from the page: let that pass first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    set_auto_refresh(false);
    set_fill_style(1, 12);
    fill_bar(5, 5, 40, 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Without auto refresh the screen keeps the black page for at least 100 ms after the fill.
    EXPECT_EQ(differences(x.pixels(window), black), 0u);
    refresh_window();
    const std::vector<std::uint32_t> drawn = visual_page_pixels(number);
    // This guards against a fill that drew nothing, which would let the screen check pass without
    // proving anything.
    ASSERT_NE(differences(drawn, black), 0u);
    EXPECT_EQ(differences(x.pixels(window), drawn), 0u);
}

TEST_F(Sdl2Windows, AnUncoveredWindowIsRepaintedFromTheVisualPage) {
    const int number = open_window(scene_width, scene_height, "exposed", 100, 100, false, false);
    ASSERT_GE(number, 0);
    const unsigned long window = x.find_window("exposed");
    ASSERT_NE(window, 0u);
    draw_scene();
    const std::vector<std::uint32_t> page = visual_page_pixels(number);
    ASSERT_TRUE(eventually([&] { return differences(x.pixels(window), page) == 0; }));
    set_auto_refresh(false);
    // Another window over it, then gone: only the library can put the
    // pixels back.
    const int cover = open_window(scene_width, scene_height, "cover", 100, 100, false, false);
    ASSERT_GE(cover, 0);
    set_background_color(15);
    clear_page();
    refresh_window();
    // The wait ends once reading the first window no longer yields its page, so the cover's white
    // is known to be on screen.
    ASSERT_TRUE(eventually([&] { return differences(x.pixels(window), page) != 0; }));
    close_window(cover);
    EXPECT_TRUE(eventually([&] { return differences(x.pixels(window), page) == 0; }));
}

TEST_F(Sdl2Windows, TheCloseControlIsReportedOrEndsTheProgram) {
    ASSERT_GE(open_window(80, 60, "close asked", 10, 10, false, false), 0);
    const unsigned long window = x.find_window("close asked");
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(close_requested());
    x.ask_to_close(window);
    EXPECT_TRUE(eventually([] { return close_requested(); }));
    EXPECT_FALSE(close_requested());  // read once
    // Without close_exits the request only sets the flag, and the window stays open.
    EXPECT_NE(x.find_window("close asked"), 0u);

    // With close_exits the process ends, with status 0.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(CLOSE_EXITS_PROGRAM, CLOSE_EXITS_PROGRAM, "close exits", static_cast<char*>(nullptr));
        // If execl fails, the child exits with 5, which the status check below catches. _exit
        // skips the atexit handlers and test state copied from the parent.
        _exit(5);
    }
    const unsigned long exiting = x.find_window("close exits");
    ASSERT_NE(exiting, 0u);
    x.ask_to_close(exiting);
    int status = 0;
    // Waits up to 15 s; WNOHANG keeps each poll from blocking.
    ASSERT_TRUE(eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, 15000));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Sdl2Windows, ReadKeyEndsWhenTheWindowClosesOnAnotherThread) {
    const int number = open_window(80, 60, "closing", 10, 10, false, false);
    ASSERT_GE(number, 0);
    // The 100 ms delay lets read_key already be waiting when the window closes on the other
    // thread.
    std::thread closer([number] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        close_window(number);
    });
    // read_key is expected to return 0, not block, once its window goes away.
    EXPECT_EQ(read_key(), 0);
    closer.join();
    EXPECT_FALSE(is_window_open(number));
    // A 200 ms limit, so the check gives up quickly once the closed window is no longer mapped at
    // that place.
    EXPECT_EQ(x.find_window_at(ScreenRect{10, 10, 80, 60}, 200), 0u);
}

}  // namespace
