// The page guard over the core's own pages: one holder at a time, re-entrant
// for its owner, a bounded wait for the others, and the page chosen after
// the wait.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/library_state.h"
#include "core/page_guard.h"
#include "graphics.h"

namespace {

// The fixture opens an 8 x 4 window and takes its record straight from the registry, so each test
// works on the page guard without the public drawing calls.
class PageGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(8, 4, "guard", 0, 0, false, false);
        ASSERT_GE(window_, 0);
        state_ = library.window_records[static_cast<std::size_t>(window_)];
    }
    void TearDown() override { close_window(window_); }
    int window_ = -1;
    WindowState* state_ = nullptr;
};

TEST_F(PageGuardTest, GivesThePageAsMemoryWhileHeld) {
    LockedPage page(*state_);
    ASSERT_TRUE(page.held());
    EXPECT_EQ(page.memory().width, 8);
    EXPECT_EQ(page.memory().height, 4);
    EXPECT_GE(page.memory().stride, 8);
    // at gives null for any point off the 8 x 4 page: (7, 3) is the last pixel, (8, 0) is one past
    // the right edge and (0, -1) is above the top.
    EXPECT_NE(page.at(7, 3), nullptr);
    EXPECT_EQ(page.at(8, 0), nullptr);
    EXPECT_EQ(page.at(0, -1), nullptr);
    page.release();
    EXPECT_FALSE(page.held());
    EXPECT_EQ(page.memory().pixels, nullptr);  // nothing reachable once let go
}

TEST_F(PageGuardTest, ReadsTheChosenPage) {
    // With active page 1 and visual page 2, the two choices must give different memory.
    state_->active_page = 1;
    state_->visual_page = 2;
    std::uint32_t* active = nullptr;
    std::uint32_t* visual = nullptr;
    {
        const LockedPage page(*state_, PageChoice::active);
        active = page.memory().pixels;
    }
    {
        const LockedPage page(*state_, PageChoice::visual);
        visual = page.memory().pixels;
    }
    ASSERT_NE(active, nullptr);
    ASSERT_NE(visual, nullptr);
    EXPECT_NE(active, visual);
    // Once the visual page is also 1, the visual choice yields the active page's pixels, so the
    // page is picked by its number when the guard is taken.
    state_->visual_page = 1;
    const LockedPage page(*state_, PageChoice::visual);
    EXPECT_EQ(page.memory().pixels, active);
}

TEST_F(PageGuardTest, OwnerTakesItAgainOthersWaitAndTimeOut) {
    const LockedPage outer(*state_);
    ASSERT_TRUE(outer.held());
    {
        // The inner guard is taken while the outer one is still held on this thread, so it must
        // not wait.
        const LockedPage inner(*state_);  // the same thread: re-entrant
        EXPECT_TRUE(inner.held());
    }
    std::atomic<bool> other_held{true};
    std::thread([&] {
        // The 20 is the bounded wait; the main thread still holds the outer guard, so this one
        // must time out, unheld and with no memory.
        const LockedPage page(*state_, PageChoice::active, 20);
        other_held = page.held();
        if (!page.held()) EXPECT_EQ(page.memory().pixels, nullptr);
    }).join();
    EXPECT_FALSE(other_held);
}

TEST_F(PageGuardTest, AnotherThreadHasItOnceItIsFree) {
    { const LockedPage page(*state_); }
    std::atomic<bool> other_held{false};
    std::thread([&] {
        const LockedPage page(*state_, PageChoice::active, 20);
        other_held = page.held();
    }).join();
    EXPECT_TRUE(other_held);
}

}  // namespace
