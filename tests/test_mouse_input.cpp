// The mouse as a program reads it through the window's own messages: the
// last position, the queues of each kind (in order, keep-latest or
// keep-all, taken and cleared), handlers (once per event), buttons let go
// with the keyboard, the wheel and the argument errors; real clicks through
// the X server wherever the window is. Windows only: the messages are the
// Win32 window procedure's (test_mouse_buttons.cpp has the real input that
// runs on both builds).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics.h"
#include "support/test_support.h"

namespace {

// Same packing as in the other mouse tests: x low, y high, each cut to 16 bits.
LPARAM at(int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}

struct Point {
    int x, y;
    // Equality lets vectors of points be compared with EXPECT_EQ.
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

// Every event of `kind` waiting, oldest first.
std::vector<Point> take_all(int kind) {
    std::vector<Point> points;
    Point p{};
    while (get_mouse_click(kind, &p.x, &p.y)) points.push_back(p);
    return points;
}

// Keeps the window's handle so messages go straight to its window procedure. The optional wParam
// carries the MK_ button flags used by the focus test.
class MouseInput : public test::WindowTest {
protected:
    void SetUp() override {
        open(240, 160, false, "mouse input");
        window_ = window_handle(*state);
    }
    void send(UINT message, int x, int y, WPARAM flags = 0) {
        SendMessageA(window_, message, flags, at(x, y));
    }
    HWND window_ = nullptr;
};

TEST_F(MouseInput, PositionIsThatOfTheLastEventOfAnyKind) {
    EXPECT_EQ(get_mouse_x(), 0);
    EXPECT_EQ(get_mouse_y(), 0);
    send(WM_MOUSEMOVE, 17, 23);
    EXPECT_EQ(get_mouse_x(), 17);
    EXPECT_EQ(get_mouse_y(), 23);
    // A right-button release moves the position just as a move does, and -4, left of the client
    // area, is stored as is.
    send(WM_RBUTTONUP, -4, 150);
    EXPECT_EQ(get_mouse_x(), -4);
    EXPECT_EQ(get_mouse_y(), 150);
    // The viewport does not move the position: it is in client pixels.
    set_viewport(50, 40, 200, 150, 1);
    EXPECT_EQ(get_mouse_x(), -4);
}

TEST_F(MouseInput, KeepLatestAndKeepAllQueuesGiveTheirEventsOldestFirst) {
    struct Case {
        bool keep_all;
        std::vector<Point> expected;
    };
    const Case cases[] = {{false, {{3, 30}}}, {true, {{1, 10}, {2, 20}, {3, 30}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep_all ? "keep all" : "keep latest");
        set_mouse_keep_all(MOUSE_LEFT_DOWN, c.keep_all);
        // Both cases send the same three presses. Keep-latest leaves only the last one, 3, 30,
        // while keep-all gives all three oldest first. take_all empties the queue, so the second
        // case starts clean.
        for (int i = 1; i <= 3; ++i) send(WM_LBUTTONDOWN, i, 10 * i);
        EXPECT_TRUE(mouse_clicked(MOUSE_LEFT_DOWN));
        EXPECT_FALSE(mouse_clicked(MOUSE_LEFT_UP));
        EXPECT_EQ(take_all(MOUSE_LEFT_DOWN), c.expected);
        EXPECT_FALSE(mouse_clicked(MOUSE_LEFT_DOWN));
        // Preset to -1 to show that get_mouse_click writes nothing when it returns false.
        int x = -1, y = -1;
        EXPECT_FALSE(get_mouse_click(MOUSE_LEFT_DOWN, &x, &y));
        EXPECT_EQ(x, -1);  // untouched when none waits
        EXPECT_EQ(y, -1);
    }
}

TEST_F(MouseInput, EachKindHasItsOwnQueueAndClearEmptiesOnlyItsOwn) {
    const UINT messages[10] = {WM_MOUSEMOVE,     WM_LBUTTONDOWN,   WM_LBUTTONUP,
                               WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,   WM_RBUTTONUP,
                               WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,   WM_MBUTTONUP,
                               WM_MBUTTONDBLCLK};
    // This relies on the kind constants numbering the kinds in the table's order, from MOUSE_MOVE
    // through MOUSE_MIDDLE_DOUBLE_CLICK within the table's ten entries.
    for (int kind = MOUSE_MOVE; kind <= MOUSE_MIDDLE_DOUBLE_CLICK; ++kind)
        send(messages[kind], kind, 100 + kind);
    clear_mouse_clicks(MOUSE_RIGHT_DOWN);
    for (int kind = MOUSE_MOVE; kind <= MOUSE_MIDDLE_DOUBLE_CLICK; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        if (kind == MOUSE_RIGHT_DOWN) {
            EXPECT_FALSE(mouse_clicked(kind));
            continue;
        }
        // Null pointers are allowed: the event is taken all the same.
        EXPECT_TRUE(mouse_clicked(kind));
        int y = 0;
        ASSERT_TRUE(get_mouse_click(kind, nullptr, &y));
        EXPECT_EQ(y, 100 + kind);
        // A single take empties the kind, since the default keep-latest queue held one event.
        EXPECT_FALSE(get_mouse_click(kind, nullptr, nullptr));
    }
}

TEST_F(MouseInput, BadKindsAndButtonsRecordTheArgumentErrorAndChangeNothing) {
    send(WM_MOUSEMOVE, 5, 6);
    // Kinds outside 0–9 and buttons outside 0–2 must each give the same code -11 and change
    // nothing. The move recorded first is still there at the end, and a valid call then reads 0.
    for (int kind : {-1, 10, 1000}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Called only to read the code before this kind's calls; its value is ignored.
        get_error_code();
        EXPECT_FALSE(mouse_clicked(kind));
        EXPECT_EQ(get_error_code(), -11);
        int x = 7;
        EXPECT_FALSE(get_mouse_click(kind, &x, nullptr));
        // x keeps 7: nothing is written when the kind is invalid.
        EXPECT_EQ(x, 7);
        EXPECT_EQ(get_error_code(), -11);
        clear_mouse_clicks(kind);
        EXPECT_EQ(get_error_code(), -11);
        set_mouse_keep_all(kind, true);
        EXPECT_EQ(get_error_code(), -11);
        set_mouse_handler(kind, nullptr);
        EXPECT_EQ(get_error_code(), -11);
    }
    for (int button : {-1, 3}) {
        EXPECT_FALSE(mouse_button_down(button));
        EXPECT_EQ(get_error_code(), -11);
    }
    EXPECT_TRUE(mouse_clicked(MOUSE_MOVE));
    EXPECT_EQ(get_error_code(), 0);
}

// A global, because a handler gets only x and y.
std::vector<Point> handled;
void record_call(int x, int y) { handled.push_back(Point{x, y}); }

TEST_F(MouseInput, AHandlerIsCalledOncePerEventOfItsKindOnly) {
    handled.clear();
    set_mouse_handler(MOUSE_RIGHT_UP, record_call);
    send(WM_RBUTTONUP, 1, 2);
    send(WM_RBUTTONDOWN, 3, 4);
    send(WM_MOUSEMOVE, 5, 6);
    send(WM_RBUTTONUP, 7, 8);
    // The right press and the move have kinds of their own, so only the two right-button releases
    // reach this handler.
    EXPECT_EQ(handled, (std::vector<Point>{{1, 2}, {7, 8}}));
    // The events are queued as well.
    EXPECT_TRUE(mouse_clicked(MOUSE_RIGHT_UP));
    set_mouse_handler(MOUSE_RIGHT_UP, nullptr);
    send(WM_RBUTTONUP, 9, 9);
    EXPECT_EQ(handled.size(), 2u);
}

TEST_F(MouseInput, RealClicksArriveInClientCoordinatesWhereverTheWindowIs) {
    set_mouse_keep_all(MOUSE_LEFT_UP, true);
    for (const POINT& place : {POINT{0, 0}, POINT{317, 211}, POINT{640, 480}}) {
        SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
        // At each of three screen places, both clicks must still be queued in client coordinates.
        // The queue is cleared first so only this place's two releases count.
        SetWindowPos(window_, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        clear_mouse_clicks(MOUSE_LEFT_UP);
        test::click_at(window_, 11, 12, 1);
        test::click_at(window_, 200, 150, 1);
        // Waits until the second click's position arrives, then until both releases are in the
        // keep-all queue, before draining it.
        ASSERT_TRUE(test::wait_until([&] { return get_mouse_x() == 200; }));
        ASSERT_TRUE(test::wait_until([&] {
            return state->events.mouse_positions(MOUSE_LEFT_UP).size() == 2;
        }));
        EXPECT_EQ(take_all(MOUSE_LEFT_UP), (std::vector<Point>{{11, 12}, {200, 150}}));
        EXPECT_EQ(get_mouse_y(), 150);
    }
    test::xdotool("mousemove --sync 1270 1010");
}

TEST_F(MouseInput, ButtonsGoUpWhenTheWindowLosesTheKeyboard) {
    // The MK_ flags in wParam say which buttons are held. Losing the keyboard focus must release
    // every held button, the middle one included.
    send(WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    send(WM_MOUSEMOVE, 6, 5, MK_LBUTTON | MK_MBUTTON);
    EXPECT_TRUE(mouse_button_down(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(mouse_button_down(MOUSE_BUTTON_MIDDLE));
    SendMessageA(window_, WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(mouse_button_down(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(mouse_button_down(MOUSE_BUTTON_MIDDLE));
}

TEST_F(MouseInput, TheWheelCountsWholeNotchesUntilReset) {
    struct Step {
        short delta;
        int expected;
    };
    // A fine wheel's part notches add up; downwards counts negative.
    const Step steps[] = {{WHEEL_DELTA, 1}, {WHEEL_DELTA, 2}, {60, 2}, {60, 3},
                          {-4 * WHEEL_DELTA, -1}};
    for (const Step& step : steps) {
        SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, step.delta), at(5, 5));
        EXPECT_EQ(get_mouse_wheel(), step.expected) << step.delta;
    }
    reset_mouse_wheel();
    EXPECT_EQ(get_mouse_wheel(), 0);

    // Real wheel turns over the window: X buttons 4 (up) and 5 (down).
    test::focus_window(window_);
    // One notch up here, two more up, one down: 1 + 2 - 1 = 2 after the reset.
    test::click_at(window_, 100, 100, 4);
    test::xdotool("click --repeat 2 --delay 30 4");
    test::xdotool("click 5");
    EXPECT_TRUE(test::wait_until([] { return get_mouse_wheel() == 2; }))
        << "wheel " << get_mouse_wheel();
    test::xdotool("mousemove --sync 1270 1010");
}

}  // namespace
