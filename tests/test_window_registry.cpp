// Window numbers, the current window and registry slots.
#include <gtest/gtest.h>

#include "core/library_state.h"
#include "graphics.h"

// Expects no window open at the start, since numbering begins at 0; each open returns the next
// number and becomes current.
TEST(WindowRegistry, NumbersCountAndCurrentWindowFollowOpensAndCloses) {
    ASSERT_EQ(open_window(200, 100, "zero", 0, 0, false, false), 0);
    EXPECT_EQ(library.window_count, 1);
    EXPECT_EQ(library.current_window, 0);
    EXPECT_NE(library.window_handles[0], nullptr);
    ASSERT_EQ(open_window(200, 100, "one", 40, 40, false, false), 1);
    ASSERT_EQ(open_window(200, 100, "two", 80, 80, false, false), 2);
    EXPECT_EQ(library.current_window, 2);

    // Closing a window that is not current leaves the current one as it was.
    close_window(1);
    EXPECT_EQ(library.window_handles[1], nullptr);
    EXPECT_EQ(library.current_window, 2);
    // Numbers are not reused: window 3 takes a new slot, so the count reaches four while slot 1
    // stays empty.
    EXPECT_EQ(open_window(200, 100, "three", 120, 120, false, false), 3);
    EXPECT_EQ(library.window_count, 4);
    EXPECT_EQ(library.window_handles.size(), 4u);
    EXPECT_EQ(library.window_handles[1], nullptr);

    // -2 closes every window.
    close_window(-2);
    for (void* slot : library.window_handles) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(library.current_window, no_current_window);
}
