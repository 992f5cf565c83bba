// Every example program in a native window, run briefly as a user would: its
// window appears with its title, something is drawn in it (more than one
// colour on the screen), it keeps running a moment, and Escape typed into it
// ends it with status 0.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <ostream>
#include <string>

#include "graphics.h"
#include "x_display.h"

namespace {

struct Example {
    const char* program;  // file name in EXAMPLES_DIR
    const char* title;
    bool text_only;       // draws nothing but text
};

const Example examples[] = {
    {"hello", "Hello", false},   {"fonts", "Fonts", true},       {"plot", "Plot", false},
    {"patterns", "Lines and fills", false}, {"bounce", "Bounce", false},
    {"paint", "Paint", false},   {"clock", "Clock", false},      {"sprites", "Sprites", false},
    {"rubber_band", "Rubber band", false}, {"events", "Events", false},
    {"sprite_sheet", "Sprite sheet", false},
};

// Whether this build measures text: a build with no font engine yet draws
// none, and an example of text alone then has nothing to show.
bool measures_text() {
    if (open_window(20, 20, "text probe", 0, 0, false, false) < 0) return false;
    const bool measured = text_width("M") > 0;
    close_window(-2);
    return measured;
}

void PrintTo(const Example& example, std::ostream* out) { *out << example.program; }

class Sdl2Example : public testing::TestWithParam<Example> {};

TEST_P(Sdl2Example, DrawsAndEndsOnEscape) {
    const Example& example = GetParam();
    if (example.text_only && !measures_text()) GTEST_SKIP() << "this build draws no text yet";
    const std::string path = std::string(EXAMPLES_DIR) + "/" + example.program;
    XDisplay x;
    ASSERT_TRUE(x.open());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(5);
    }
    struct Reaper {
        pid_t pid;
        bool reaped = false;
        ~Reaper() {
            if (reaped) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    const unsigned long window = x.find_window(example.title);
    ASSERT_NE(window, 0u) << example.program << " showed no window titled " << example.title;
    EXPECT_TRUE(eventually([&] {
        const std::vector<std::uint32_t> shown = x.pixels(window);
        return std::set<std::uint32_t>(shown.begin(), shown.end()).size() > 1;
    })) << example.program << " drew nothing";
    // Still running after a moment: it waits for the user.
    usleep(200 * 1000);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << example.program << " ended by itself";
    x.focus(window);
    ASSERT_TRUE(xdotool("key Escape"));
    reaper.reaped = eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, 5000);
    ASSERT_TRUE(reaper.reaped) << example.program << " did not end on Escape";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, Sdl2Example, testing::ValuesIn(examples),
                         [](const testing::TestParamInfo<Example>& case_info) {
                             return std::string(case_info.param.program);
                         });

}  // namespace
