// How long a window's record lives and which handles name a window: handles
// that are no open window of the library, a read_key whose window closes
// under it, and a process that ends with windows open. Each runs in a child
// process, where the fault would be a crash or a hang.
#include <gtest/gtest.h>

#include <string>

#include "graphics.h"
#include "support/test_support.h"

namespace {

struct Scenario {
    const char* name;
    const char* what;
};

class ChildScenario : public testing::TestWithParam<Scenario> {};

TEST_P(ChildScenario, EndsWithStatusZeroInTime) {
    const Scenario& scenario = GetParam();
    SCOPED_TRACE(scenario.what);
    test::Child child("\"" + test::program_folder() + "window_child.exe\" " + scenario.name);
    ASSERT_TRUE(child.started());
    // -1: still running after the limit (a hang); any other non-zero status
    // names the failed check, or is the code of a crash.
    EXPECT_EQ(child.wait(20000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lifetime, ChildScenario,
    testing::Values(
        Scenario{"foreign-handles",
                 "saving and printing with the desktop, a destroyed window, a closed library "
                 "window and a foreign window with user data return false and record -17"},
        Scenario{"close-while-reading",
                 "read_key on the main thread returns 0 when another thread closes its window"},
        Scenario{"read-while-closing",
                 "read_key on another thread returns 0 when the main thread closes its window"}),
    [](const testing::TestParamInfo<Scenario>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

TEST(WindowLifetime, ExitWithWindowsOpenEndsEveryWindowThreadFirstEveryTime) {
    // Returning from main with busy windows open: every window thread has
    // ended before the program's later exit handlers and static objects go
    // (the child checks). A crash at that moment showed itself only now and
    // then, hence the repeats.
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        test::Child child("\"" + test::program_folder() + "window_child.exe\" exit-with-windows");
        ASSERT_TRUE(child.started());
        ASSERT_EQ(child.wait(20000), 0);
    }
}

}  // namespace
