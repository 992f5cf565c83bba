// The memory backend as a program sees it through graphics.h: the fake
// clock, keys and mouse played by the test, text, and its table.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "backends/memory/memory_backend.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

namespace {

class MemoryBackend : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(64, 48, "memory", 0, 0, false, false);
        ASSERT_GE(window_, 0);
    }
    void TearDown() override { close_window(window_); }
    int window_ = -1;
};

TEST(MemoryBackendTable, IsWholeAndLeavesPagesAndDrawingToTheCore) {
    EXPECT_EQ(missing_backend_entry(memory_backend), nullptr);
    EXPECT_STREQ(backend().name, "memory");
    EXPECT_EQ(memory_backend.lock_pages, nullptr);
    EXPECT_EQ(memory_backend.fill_bar, nullptr);
}

// The table check names what is missing, for each kind of gap.
TEST(MemoryBackendTable, TheCheckNamesAMissingEntry) {
    struct Case {
        void (*remove)(Backend&);
        const char* named;
    } cases[] = {
        {[](Backend& b) { b.open_window = nullptr; }, "open_window"},
        {[](Backend& b) { b.now_ms = nullptr; }, "now_ms"},
        {[](Backend& b) { b.write_file = nullptr; }, "write_file"},
        {[](Backend& b) { b.print_page_area = nullptr; }, "print_page_area"},
        {[](Backend& b) {
             b.lock_pages = [](WindowState&) { return true; };
         },
         "lock_pages, unlock_pages and lent_page"},
    };
    for (const Case& c : cases) {
        Backend table = memory_backend;
        c.remove(table);
        const char* named = missing_backend_entry(table);
        ASSERT_NE(named, nullptr) << c.named;
        EXPECT_STREQ(named, c.named);
    }
}

TEST_F(MemoryBackend, TheClockMovesOnlyBySleepsAndWaits) {
    const double start = memory_clock_ms();
    EXPECT_EQ(memory_clock_ms(), start);
    sleep_ms(250);
    EXPECT_EQ(memory_clock_ms(), start + 250);
    sleep_ms(0);
    sleep_ms(-5);
    EXPECT_EQ(memory_clock_ms(), start + 250);
    // Frames at 50 per second: each wait lands exactly on the next 20 ms.
    wait_for_frame(50);
    const double first = memory_clock_ms();
    wait_for_frame(50);
    EXPECT_EQ(memory_clock_ms(), first + 20);
    wait_for_frame(50);
    EXPECT_EQ(memory_clock_ms(), first + 40);
}

TEST_F(MemoryBackend, KeysComeInTheOrderTyped) {
    EXPECT_FALSE(key_waiting());
    EXPECT_EQ(read_key(), 0);  // nothing typed: no wait
    ASSERT_TRUE(memory_type_key(window_, 'a'));
    ASSERT_TRUE(memory_type_key(window_, 27));
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), 27);
    EXPECT_FALSE(key_waiting());
    EXPECT_FALSE(memory_type_key(window_, 0));
    EXPECT_FALSE(memory_type_key(window_ + 1, 'a'));  // no such window
}

TEST_F(MemoryBackend, KeysAndButtonsHeldDown) {
    EXPECT_FALSE(key_down('Q'));
    ASSERT_TRUE(memory_set_key_down(window_, 'Q', true));
    ASSERT_TRUE(memory_set_key_down(window_, GRAPHICS_KEY_LEFT, true));
    EXPECT_TRUE(key_down('Q'));
    EXPECT_TRUE(key_down('q'));  // letters either case
    EXPECT_TRUE(key_down(GRAPHICS_KEY_LEFT));
    ASSERT_TRUE(memory_set_key_down(window_, 'Q', false));
    EXPECT_FALSE(key_down('Q'));
    ASSERT_TRUE(memory_set_button_down(window_, 2, true));
    EXPECT_TRUE(mouse_button_down(2));
    EXPECT_FALSE(mouse_button_down(0));
    EXPECT_FALSE(memory_set_button_down(window_, 3, true));
    ASSERT_TRUE(memory_turn_wheel(window_, 3));
    ASSERT_TRUE(memory_turn_wheel(window_, -1));
    EXPECT_EQ(get_mouse_wheel(), 2);
    reset_mouse_wheel();
    EXPECT_EQ(get_mouse_wheel(), 0);
}

int handled_x = -1;
int handled_y = -1;
void remember_click(int x, int y) {
    handled_x = x;
    handled_y = y;
}

TEST_F(MemoryBackend, MouseEventsQueueMoveThePointerAndReachTheHandler) {
    int x = 0, y = 0;
    EXPECT_FALSE(mouse_clicked(MOUSE_LEFT_DOWN));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_LEFT_DOWN, 3, 4));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_LEFT_DOWN, 5, 6));
    EXPECT_EQ(get_mouse_x(), 5);
    EXPECT_EQ(get_mouse_y(), 6);
    // Without keep-all only the latest click of a kind is kept.
    ASSERT_TRUE(get_mouse_click(MOUSE_LEFT_DOWN, &x, &y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_FALSE(mouse_clicked(MOUSE_LEFT_DOWN));
    set_mouse_keep_all(MOUSE_RIGHT_UP, true);
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_RIGHT_UP, 1, 2));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_RIGHT_UP, -7, 9));
    ASSERT_TRUE(get_mouse_click(MOUSE_RIGHT_UP, &x, &y));
    EXPECT_EQ(x, 1);
    ASSERT_TRUE(get_mouse_click(MOUSE_RIGHT_UP, &x, &y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 9);
    set_mouse_handler(MOUSE_MOVE, remember_click);
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_MOVE, 11, 12));
    EXPECT_EQ(handled_x, 11);
    EXPECT_EQ(handled_y, 12);
    EXPECT_FALSE(memory_mouse_event(window_, 10, 0, 0));
}

TEST_F(MemoryBackend, TextIsNeitherDrawnNorMeasured) {
    draw_text_at(0, 0, "text");
    EXPECT_EQ(text_width("text"), 0);
    EXPECT_EQ(text_height("text"), 0);
    EXPECT_EQ(get_error_code(), 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(get_pixel(x, y), 0) << x << ", " << y;
}

TEST_F(MemoryBackend, FlipsAndRefreshesReachTheScreenSide) {
    const int shown = memory_pages_shown(window_);
    set_visual_page(1);
    refresh_window();
    EXPECT_EQ(memory_pages_shown(window_), shown + 2);
    set_visual_page(0);
    const int queued = memory_repaints_queued(window_);
    put_pixel(1, 1, 15);  // on the shown page, with automatic refresh
    EXPECT_GT(memory_repaints_queued(window_), queued);
    set_auto_refresh(false);
    const int after = memory_repaints_queued(window_);
    put_pixel(2, 2, 15);
    EXPECT_EQ(memory_repaints_queued(window_), after);
    EXPECT_EQ(memory_pages_shown(-5), -1);
}

// The empty string draws nothing, but on the shown page with automatic
// refresh it asks for a repaint of the whole page, as drawing there does;
// without automatic refresh it asks for none.
TEST_F(MemoryBackend, TheEmptyStringRepaintsOnlyWithAutomaticRefresh) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic refresh" : "no automatic refresh");
        set_auto_refresh(automatic);
        const int queued = memory_repaints_queued(window_);
        draw_text_at(20, 20, "");
        EXPECT_EQ(memory_repaints_queued(window_), queued + (automatic ? 1 : 0));
    }
}

// The core owns the record: a hold taken while the window is open keeps the
// record and the backend's part after close_window, and the last hold, let
// go on another thread, frees both. Under the sanitizers a read after an
// early free, or a record never freed, fails the run.
TEST(RecordLifetime, AHoldOutlivesCloseAndTheLastOneFrees) {
    const int window = open_window(32, 24, "held", 0, 0, false, false);
    ASSERT_GE(window, 0);
    WindowState* state = nullptr;
    {
        const LibraryGuard guard;
        state = library.window_records[static_cast<std::size_t>(window)];
    }
    EXPECT_EQ(state->holds.load(), 1);  // the registry's
    hold_record(*state);                // as a waiting read_key or a save takes one
    close_window(window);
    EXPECT_FALSE(is_window_open(window));
    EXPECT_EQ(state->holds.load(), 1);
    EXPECT_NE(state->platform, nullptr);  // the part goes with the last hold, not the close
    std::thread last_holder([state] {
        EXPECT_EQ(state->width, 32);
        EXPECT_EQ(state->title, "held");
        release_record(*state);
    });
    last_holder.join();
}

}  // namespace
