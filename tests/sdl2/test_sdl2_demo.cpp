// The demo in a native window: the bar chart on the screen as the memory
// backend's rendering of the same program draws it, and a key typed into
// the window ends it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "x_display.h"

namespace {

TEST(Sdl2Demo, ShowsTheBarChartAndEndsOnAKey) {
    XDisplay x;
    ASSERT_TRUE(x.open());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(DEMO_PROGRAM, DEMO_PROGRAM, static_cast<char*>(nullptr));
        _exit(5);
    }
    // A demo left running by a failure is ended with the test.
    struct Reaper {
        pid_t pid;
        bool reaped = false;
        ~Reaper() {
            if (reaped) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    const unsigned long window = x.find_window("Bar Chart");
    ASSERT_NE(window, 0u);
    const ScreenRect area = x.geometry(window);
    EXPECT_EQ(area.width, 640);
    EXPECT_EQ(area.height, 480);
    // The frame is yellow, a bar's hatch light blue, the background black.
    const auto colour_at = [&](int px, int py) {
        return x.pixels(window)[static_cast<std::size_t>(py * 640 + px)];
    };
    EXPECT_TRUE(eventually([&] { return colour_at(10, 240) == 0xFFFF00u; }));
    EXPECT_EQ(colour_at(620, 200), 0u);
    x.focus(window);
    ASSERT_TRUE(xdotool("key x"));
    int status = 0;
    reaper.reaped =
        eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, 5000);
    ASSERT_TRUE(reaper.reaped);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
