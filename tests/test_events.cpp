// The event queue with real input through the X server: a key typed after a
// mouse release comes after it, at its position, and keys come with the same
// codes as key_down and read_key_code; keys per frame see real presses.
#include <gtest/gtest.h>

#include <vector>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

class RealEvents : public pages::WindowTest {
protected:
    void SetUp() override {
        open(240, 160, false, "events");
    }

    // The events of the kinds a test looks for, waiting until `count` came
    // (or 5 seconds passed); moves and focus changes are left out.
    std::vector<graphics_event> wanted_events(std::size_t count) {
        std::vector<graphics_event> events;
        graphics_event event;
        while (events.size() < count && wait_event(&event, 5000)) {
            if (event.kind == MOUSE_MOVE || event.kind == GRAPHICS_EVENT_FOCUS_GAINED ||
                event.kind == GRAPHICS_EVENT_FOCUS_LOST)
                continue;
            events.push_back(event);
        }
        return events;
    }
};

TEST_F(RealEvents, AKeyTypedAfterAMouseReleaseComesAfterIt) {
    pages::click_at(*state, 70, 80, 1);
    pages::type_keys(*state, "x Up");
    struct Expected {
        int kind, code;
    };
    const Expected expected[] = {
        {MOUSE_LEFT_DOWN, 0},
        {MOUSE_LEFT_UP, 0},
        {GRAPHICS_EVENT_KEY_DOWN, 'X'},
        {GRAPHICS_EVENT_KEY_TYPED, 'x'},
        {GRAPHICS_EVENT_KEY_UP, 'X'},
        {GRAPHICS_EVENT_KEY_DOWN, GRAPHICS_KEY_UP},
        {GRAPHICS_EVENT_KEY_TYPED, GRAPHICS_KEY_UP},
        {GRAPHICS_EVENT_KEY_UP, GRAPHICS_KEY_UP},
    };
    const std::vector<graphics_event> events = wanted_events(std::size(expected));
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].code, expected[i].code);
        EXPECT_EQ(events[i].window, number);
    }
    EXPECT_EQ(events[0].buttons, 1);  // held just after the press
    EXPECT_EQ(events[1].buttons, 0);
    EXPECT_EQ(events[3].x, 70);  // the key comes where the release was
    EXPECT_EQ(events[3].y, 80);
    EXPECT_EQ(events[3].key, 'x');
    EXPECT_EQ(events[6].key, 0);  // read_key's first byte for a special key
    // Taken as events, the keys are gone from read_key's queue.
    EXPECT_FALSE(key_waiting());
    EXPECT_FALSE(mouse_clicked(MOUSE_LEFT_UP));
}

TEST_F(RealEvents, ReadKeyCodeGivesTheNumbersOfKeyDown) {
    pages::type_keys(*state, "a Escape Left F1 Delete");
    const int expected[] = {'a', GRAPHICS_KEY_ESCAPE, GRAPHICS_KEY_LEFT, GRAPHICS_KEY_F1,
                            GRAPHICS_KEY_DELETE};
    for (int code : expected) EXPECT_EQ(read_key_code(), code);
    // Both were pressed and released since the window opened.
    EXPECT_TRUE(key_pressed(GRAPHICS_KEY_LEFT));
    EXPECT_TRUE(key_released(GRAPHICS_KEY_LEFT));
    EXPECT_FALSE(key_pressed(GRAPHICS_KEY_LEFT));  // once per press
    EXPECT_TRUE(key_pressed('A'));
    EXPECT_FALSE(key_pressed('B'));
}

#ifdef _WIN32
// Windows only: the messages are the Win32 window procedure's own.
// What the window procedure makes of the messages themselves: a held key's
// repeats are no new presses, the wheel comes in notches, the close control
// is a request that close_requested then no longer reports.
TEST_F(RealEvents, KeyRepeatsWheelAndCloseRequestsFromTheirMessages) {
    const LPARAM first = 1 | (0x1E << 16);
    const LPARAM repeat = first | (LPARAM{1} << 30);
    const LPARAM release = first | (LPARAM{1} << 30) | (LPARAM{1} << 31);
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_KEYDOWN, 'A', first));
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_KEYDOWN, 'A', repeat));
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_KEYUP, 'A', release));
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0));
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0));
    ASSERT_TRUE(PostMessageA(window_handle(*state), WM_CLOSE, 0, 0));

    std::vector<graphics_event> events;
    graphics_event event;
    while (events.size() < 5 && wait_event(&event, 5000))
        if (event.kind != GRAPHICS_EVENT_KEY_TYPED && event.kind != MOUSE_MOVE &&
            event.kind != GRAPHICS_EVENT_FOCUS_GAINED && event.kind != GRAPHICS_EVENT_FOCUS_LOST)
            events.push_back(event);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, GRAPHICS_EVENT_KEY_DOWN);
    EXPECT_EQ(events[0].code, 'A');
    EXPECT_EQ(events[1].kind, GRAPHICS_EVENT_KEY_UP);
    EXPECT_EQ(events[1].code, 'A');
    EXPECT_EQ(events[2].kind, GRAPHICS_EVENT_WHEEL);
    EXPECT_EQ(events[2].wheel, 2);
    EXPECT_EQ(events[3].kind, GRAPHICS_EVENT_WHEEL);
    EXPECT_EQ(events[3].wheel, -1);
    EXPECT_EQ(events[4].kind, GRAPHICS_EVENT_CLOSE_REQUEST);
    EXPECT_FALSE(close_requested());  // taken as the event
    EXPECT_TRUE(is_window_open(number));
}

#endif

}  // namespace
