// The event queue, keys per frame and one code per key, played through the
// memory backend's injection calls: the order of keys and mouse events, the
// bound and its drop count, which road takes an event, the waits, and the
// key codes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "backends/memory/memory_backend.h"
#include "graphics.h"

namespace {

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(64, 48, "events", 0, 0, false, false);
        ASSERT_GE(window_, 0);
    }
    void TearDown() override { close_window(-2); }

    // Every event queued now, oldest first.
    std::vector<graphics_event> drain() {
        std::vector<graphics_event> events;
        graphics_event event;
        while (poll_event(&event)) events.push_back(event);
        return events;
    }

    int window_ = -1;
};

TEST_F(Events, KeysAndMouseComeInTheOrderTheyHappened) {
    // The diagram tool's case: a key typed after a mouse release is seen
    // after it, at the release's position.
    ASSERT_TRUE(memory_set_button_down(window_, MOUSE_BUTTON_LEFT, true));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_LEFT_DOWN, 10, 20));
    ASSERT_TRUE(memory_set_button_down(window_, MOUSE_BUTTON_LEFT, false));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_LEFT_UP, 30, 40));
    ASSERT_TRUE(memory_set_key_down(window_, 'D', true));
    ASSERT_TRUE(memory_type_key(window_, 'd'));
    ASSERT_TRUE(memory_set_key_down(window_, 'D', false));
    ASSERT_TRUE(memory_type_key(window_, GRAPHICS_KEY_UP));
    ASSERT_TRUE(memory_turn_wheel(window_, -2));
    ASSERT_TRUE(memory_set_focus(window_, false));
    ASSERT_TRUE(memory_set_focus(window_, true));
    ASSERT_TRUE(memory_request_close(window_));

    struct Expected {
        int kind, key, code, x, y, buttons, wheel;
    };
    const Expected expected[] = {
        {MOUSE_LEFT_DOWN, 0, 0, 10, 20, 1, 0},
        {MOUSE_LEFT_UP, 0, 0, 30, 40, 0, 0},
        {GRAPHICS_EVENT_KEY_DOWN, 0, 'D', 30, 40, 0, 0},
        {GRAPHICS_EVENT_KEY_TYPED, 'd', 'd', 30, 40, 0, 0},
        {GRAPHICS_EVENT_KEY_UP, 0, 'D', 30, 40, 0, 0},
        {GRAPHICS_EVENT_KEY_TYPED, 0, GRAPHICS_KEY_UP, 30, 40, 0, 0},
        {GRAPHICS_EVENT_WHEEL, 0, 0, 30, 40, 0, -2},
        {GRAPHICS_EVENT_FOCUS_LOST, 0, 0, 30, 40, 0, 0},
        {GRAPHICS_EVENT_FOCUS_GAINED, 0, 0, 30, 40, 0, 0},
        {GRAPHICS_EVENT_CLOSE_REQUEST, 0, 0, 30, 40, 0, 0},
    };
    const std::vector<graphics_event> events = drain();
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        const graphics_event& got = events[i];
        const Expected& want = expected[i];
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.buttons, want.buttons);
        EXPECT_EQ(got.wheel, want.wheel);
        EXPECT_EQ(got.window, window_);
        EXPECT_EQ(got.lost, 0);
    }
}

TEST_F(Events, EachWindowHasItsOwnQueue) {
    const int second = open_window(32, 32, "second", 0, 0, false, false);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(memory_type_key(window_, 'a'));
    ASSERT_TRUE(memory_type_key(second, 'b'));
    graphics_event event;
    ASSERT_TRUE(poll_event(&event));  // the current window: the second
    EXPECT_EQ(event.code, 'b');
    EXPECT_EQ(event.window, second);
    EXPECT_FALSE(poll_event(&event));
    ASSERT_TRUE(set_current_window(window_));
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.code, 'a');
    EXPECT_EQ(event.window, window_);
}

TEST_F(Events, AFullQueueDropsTheOldestAndCountsThem) {
    const int extra = 5;
    for (int i = 0; i < GRAPHICS_EVENT_CAPACITY + extra; ++i)
        ASSERT_TRUE(memory_mouse_event(window_, MOUSE_MOVE, i, 0));
    graphics_event event;
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.x, extra);  // the first five are gone
    EXPECT_EQ(event.lost, extra);
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.lost, 0);  // counted once
    EXPECT_EQ(drain().size(), GRAPHICS_EVENT_CAPACITY - 2u);
}

TEST_F(Events, KeysReadByReadKeyAreNotLostToAFloodOfMoves) {
    ASSERT_TRUE(memory_type_key(window_, 'k'));
    for (int i = 0; i < 2 * GRAPHICS_EVENT_CAPACITY; ++i)
        ASSERT_TRUE(memory_mouse_event(window_, MOUSE_MOVE, i, 0));
    EXPECT_EQ(read_key(), 'k');
}

// Each road takes an event from the other: the key, mouse and close roads.
TEST_F(Events, AnEventIsTakenOnceWhicheverRoadTakesIt) {
    graphics_event event;

    // Typed keys: taken as events, they are gone from read_key's queue.
    ASSERT_TRUE(memory_type_key(window_, 'a'));
    ASSERT_TRUE(memory_type_key(window_, 'b'));
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.code, 'a');
    EXPECT_EQ(read_key(), 'b');
    EXPECT_FALSE(key_waiting());
    EXPECT_FALSE(poll_event(&event));

    // Read with read_key, keys are gone from the event queue; the other
    // events around them stay in order.
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_RIGHT_DOWN, 1, 1));
    ASSERT_TRUE(memory_type_key(window_, GRAPHICS_KEY_F1));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_RIGHT_UP, 2, 2));
    EXPECT_EQ(read_key(), 0);  // the special key's first byte takes its event
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.kind, MOUSE_RIGHT_DOWN);
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.kind, MOUSE_RIGHT_UP);
    EXPECT_TRUE(key_waiting());  // its scan code is still to come
    EXPECT_EQ(read_key(), 0x3B);
    EXPECT_FALSE(key_waiting());

    // Mouse events: the kind's queue and the event queue share them.
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_LEFT_DOWN, 5, 6));
    ASSERT_TRUE(memory_mouse_event(window_, MOUSE_MIDDLE_UP, 7, 8));
    int x = 0, y = 0;
    ASSERT_TRUE(get_mouse_click(MOUSE_LEFT_DOWN, &x, &y));
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.kind, MOUSE_MIDDLE_UP);
    EXPECT_FALSE(mouse_clicked(MOUSE_MIDDLE_UP));
    EXPECT_FALSE(poll_event(&event));

    // Close requests: close_requested and the event are one.
    ASSERT_TRUE(memory_request_close(window_));
    EXPECT_TRUE(close_requested());
    EXPECT_FALSE(poll_event(&event));
    ASSERT_TRUE(memory_request_close(window_));
    ASSERT_TRUE(poll_event(&event));
    EXPECT_EQ(event.kind, GRAPHICS_EVENT_CLOSE_REQUEST);
    EXPECT_FALSE(close_requested());
}

// States are not queues: the event queue neither reads nor clears them.
TEST_F(Events, StatesStayWhateverTheQueueDoes) {
    ASSERT_TRUE(memory_set_key_down(window_, 'W', true));
    ASSERT_TRUE(memory_turn_wheel(window_, 3));
    ASSERT_EQ(drain().size(), 2u);
    EXPECT_TRUE(key_down('W'));
    EXPECT_TRUE(key_pressed('W'));
    EXPECT_EQ(get_mouse_wheel(), 3);
}

TEST_F(Events, WaitingForAnEventHonoursItsTimeOut) {
    graphics_event event{};
    event.kind = -1;
    EXPECT_FALSE(wait_event(&event, 0));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(wait_event(&event, 60));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(55));
    EXPECT_EQ(event.kind, -1);  // left as it was

    ASSERT_TRUE(memory_type_key(window_, 'q'));
    ASSERT_TRUE(wait_event(&event, 0));  // queued: no wait needed
    EXPECT_EQ(event.code, 'q');

    EXPECT_FALSE(wait_event(nullptr, 0));
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL);
}

// The wait lets the library lock go: another thread's calls (the injection
// takes it too) go on, and its event ends the wait.
TEST_F(Events, AWaitWithoutTimeOutEndsWithAnEventFromAnotherThread) {
    const int window = window_;
    std::thread user([window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        memory_mouse_event(window, MOUSE_LEFT_DOWN, 4, 5);
    });
    graphics_event event;
    const bool got = wait_event(&event, -1);
    user.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(event.kind, MOUSE_LEFT_DOWN);
    EXPECT_EQ(event.x, 4);
}

TEST_F(Events, AWaitEndsWhenItsWindowIsClosed) {
    const int window = window_;
    std::thread closer([window] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        close_window(window);
    });
    graphics_event event;
    const bool got = wait_event(&event, -1);
    closer.join();
    EXPECT_FALSE(got);
    EXPECT_FALSE(is_window_open(window));
}

TEST_F(Events, KeysPressedAndReleasedSinceLastAsked) {
    // A press and release shorter than a frame: both seen, each once.
    ASSERT_TRUE(memory_set_key_down(window_, 'A', true));
    ASSERT_TRUE(memory_set_key_down(window_, 'A', false));
    EXPECT_FALSE(key_down('A'));
    EXPECT_TRUE(key_pressed('a'));  // letters either case
    EXPECT_FALSE(key_pressed('A'));
    EXPECT_TRUE(key_released('A'));
    EXPECT_FALSE(key_released('A'));

    // A held key's repeats are not new presses.
    ASSERT_TRUE(memory_set_key_down(window_, GRAPHICS_KEY_LEFT, true));
    EXPECT_TRUE(key_pressed(GRAPHICS_KEY_LEFT));
    ASSERT_TRUE(memory_set_key_down(window_, GRAPHICS_KEY_LEFT, true));
    EXPECT_FALSE(key_pressed(GRAPHICS_KEY_LEFT));
    EXPECT_FALSE(key_released(GRAPHICS_KEY_LEFT));

    // Each key answers for itself.
    ASSERT_TRUE(memory_set_key_down(window_, GRAPHICS_KEY_SPACE, true));
    EXPECT_FALSE(key_pressed('B'));
    EXPECT_TRUE(key_pressed(GRAPHICS_KEY_SPACE));

    for (int bad : {-1, 512, 100000}) {
        EXPECT_FALSE(key_pressed(bad)) << bad;
        EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL) << bad;
        EXPECT_FALSE(key_released(bad)) << bad;
        EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL) << bad;
    }
}

TEST_F(Events, OneCodePerKeySharesReadKeysQueue) {
    const int typed[] = {'x', GRAPHICS_KEY_UP, 27, GRAPHICS_KEY_DELETE, 0xE9, 0xE9};
    for (int code : typed) ASSERT_TRUE(memory_type_key(window_, code));
    EXPECT_EQ(read_key_code(), 'x');
    EXPECT_EQ(read_key_code(), GRAPHICS_KEY_UP);
    EXPECT_EQ(read_key(), 27);
    // read_key's 0 first, then the same key as one code.
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key_code(), GRAPHICS_KEY_DELETE);
    EXPECT_EQ(read_key_code(), 0xE9);  // positive, where read_key gives a signed byte
    EXPECT_EQ(read_key(), static_cast<signed char>(0xE9));
    EXPECT_FALSE(key_waiting());
    EXPECT_EQ(read_key_code(), 0);  // nobody types here: no wait

    for (int bad : {0, 256, 512}) EXPECT_FALSE(memory_type_key(window_, bad)) << bad;
}

}  // namespace
