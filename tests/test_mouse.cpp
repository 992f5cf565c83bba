// Mouse records of a real window: the ten message kinds, keep flags, the last
// position, handlers, the messages that are not recorded, and the answer to a
// left double click. Messages are sent to the window, so its own thread
// records them before SendMessage returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics.h"
#include "support/test_support.h"

namespace {

using Positions = std::vector<std::uint32_t>;

// Holds what one handler call saw: the coordinates it was passed, the window's stored last
// position at that moment, and the id of the thread that ran it.
struct HandlerCall {
    int x, y;
    int stored_x, stored_y;  // the window's last position while the handler ran
    // Compared with the window thread's id from test::platform, so a handler run on the test
    // thread would fail.
    DWORD thread;
};

// These are globals because a graphics_mouse_handler gets only x and y and cannot carry context.
// SetUp points handler_window at the open window and clears both vectors, so each test starts with
// no recorded calls.
WindowState* handler_window = nullptr;
std::vector<HandlerCall> move_calls;
std::vector<HandlerCall> press_calls;

// This reads the stored position through handler_window, so it needs a window opened by SetUp.
HandlerCall call_of(int x, int y) {
    return HandlerCall{x, y, handler_window->mouse_x(), handler_window->mouse_y(),
                       GetCurrentThreadId()};
}
void on_move(int x, int y) { move_calls.push_back(call_of(x, y)); }
void on_press(int x, int y) { press_calls.push_back(call_of(x, y)); }

// Packs x into the low 16 bits and y into the high 16 bits, as mouse messages carry them. The
// 0xFFFF mask keeps negatives as 16-bit two's complement: at(10, 20) = 0x0014000A and at(-5, 7) =
// 0x0007FFFB.
LPARAM at(int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<std::uint32_t>(x & 0xFFFF));
}

class MouseWindow : public ::testing::Test {
protected:
    void SetUp() override {
        move_calls.clear();
        press_calls.clear();
        // open_window gives a negative number on failure, and ASSERT_GE stops SetUp before
        // window_handles is indexed with it.
        number_ = open_window(240, 120, "mouse", 100, 100, false, false);
        ASSERT_GE(number_, 0);
        window_ = window_handles[number_];
        handler_window = &state();
    }
    void TearDown() override {
        close_window(-2);
        handler_window = nullptr;
    }

    WindowState& state() { return test::state_of(number_); }

    // wParam is always 0, so no button flags travel with these messages. The return value is the
    // window procedure's answer, which the double-click test compares.
    LRESULT send(UINT message, LPARAM position) {
        return SendMessageA(window_, message, 0, position);
    }

    // Copies the kind's recorded positions into a Positions vector so they compare directly with a
    // brace-built expectation.
    Positions queue(int kind) {
        const std::vector<std::uint32_t> positions = state().events.mouse_positions(kind);
        return Positions(positions.begin(), positions.end());
    }

    void set_keep(int kind, bool keep) { state().events.keep_all_mouse(kind, keep); }

    void set_handler(int kind, graphics_mouse_handler handler) {
        state().events.set_mouse_handler(kind, handler);
    }

    void expect_position(int x, int y) {
        EXPECT_EQ(state().mouse_x(), x);
        EXPECT_EQ(state().mouse_y(), y);
    }

    int number_ = -1;
    HWND window_ = nullptr;
};

TEST_F(MouseWindow, NothingIsRecordedBeforeTheFirstMessage) {
    for (int kind = 0; kind < mouse_kind_count; ++kind) EXPECT_TRUE(queue(kind).empty());
    expect_position(0, 0);
}

// With keep-all off, each move replaces the single entry of queue 0 rather than appending. The
// press goes to queue 1 and leaves queue 0 alone, while the shared last position follows whichever
// message came last.
TEST_F(MouseWindow, MovesAndAPressKeepTheLatestPositionOfEachKind) {
    send(WM_MOUSEMOVE, at(10, 20));
    EXPECT_EQ(queue(0), Positions{0x0014000A});
    expect_position(10, 20);

    send(WM_MOUSEMOVE, at(11, 20));
    EXPECT_EQ(queue(0), Positions{0x0014000B});

    send(WM_LBUTTONDOWN, at(5, 7));
    EXPECT_EQ(queue(1), Positions{0x00070005});
    EXPECT_EQ(queue(0), Positions{0x0014000B});
    expect_position(5, 7);
}

TEST_F(MouseWindow, EveryKindHasAQueueOfItsOwn) {
    // The table is indexed by kind: 0 is a move, then down, up and double click for left (1–3),
    // right (4–6) and middle (7–9).
    const UINT messages[mouse_kind_count] = {
        WM_MOUSEMOVE,   WM_LBUTTONDOWN, WM_LBUTTONUP,   WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
        WM_RBUTTONUP,   WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP,   WM_MBUTTONDBLCLK};
    // Two rounds: in the second every queue's single position is replaced.
    for (int round = 0; round < 2; ++round) {
        for (int kind = 0; kind < mouse_kind_count; ++kind) {
            SCOPED_TRACE("round " + std::to_string(round) + ", kind " + std::to_string(kind));
            // x differs per kind and per round (kind 3 gives 13 in round 0, 113 in round 1), so a
            // stale or wrongly routed position fails the comparison.
            const int x = 10 + kind + 100 * round, y = 40 + 2 * kind;
            send(messages[kind], at(x, y));
            EXPECT_EQ(queue(kind), Positions{static_cast<std::uint32_t>(at(x, y))});
            expect_position(x, y);
            // Kinds sent earlier in this round still hold their own positions,
            // later ones still those of the round before.
            for (int other = 0; other < mouse_kind_count; ++other) {
                if (other == kind) continue;
                // Kinds below the current one were already sent this round. Those above were last
                // sent the round before, which in round 0 is round -1, meaning never, hence the
                // empty check.
                const int other_round = other < kind ? round : round - 1;
                if (other_round < 0) {
                    EXPECT_TRUE(queue(other).empty()) << "kind " << other;
                } else {
                    const std::uint32_t expected = static_cast<std::uint32_t>(
                        at(10 + other + 100 * other_round, 40 + 2 * other));
                    EXPECT_EQ(queue(other), Positions{expected}) << "kind " << other;
                }
            }
        }
    }
}

TEST_F(MouseWindow, KeepFlagKeepsEveryEventUntilItIsClearedAgain) {
    // Only kinds 0 and 4 keep everything; kind 1 stays at its default for contrast.
    set_keep(0, true);
    set_keep(4, true);
    for (int i = 1; i <= 3; ++i) {
        send(WM_MOUSEMOVE, at(i, 2 * i));
        send(WM_RBUTTONDOWN, at(30 + i, 9));
        send(WM_LBUTTONDOWN, at(60 + i, 9));  // kind 1 keeps only its latest
    }
    // Oldest first: at(1, 2) = 0x00020001 up to at(3, 6) = 0x00060003; the right presses are
    // at(31, 9) = 0x0009001F and on.
    EXPECT_EQ(queue(0), (Positions{0x00020001, 0x00040002, 0x00060003}));
    EXPECT_EQ(queue(4), (Positions{0x0009001F, 0x00090020, 0x00090021}));
    EXPECT_EQ(queue(1), Positions{0x0009003F});

    // Cleared again: the next event of the kind replaces everything kept.
    set_keep(0, false);
    send(WM_MOUSEMOVE, at(7, 8));
    EXPECT_EQ(queue(0), Positions{0x00080007});
    // Clearing kind 0's flag does not touch kind 4, which still holds all three presses.
    EXPECT_EQ(queue(4).size(), 3u);
}

// The window must read both 16-bit halves as signed, so 0xFFFB is -5 and 0x8000 is -32768, both in
// the stored position and in the handler's arguments. The queue keeps the raw packed word.
TEST_F(MouseWindow, NegativeAndExtremeCoordinatesArePackedSigned) {
    struct Case {
        int x, y;
        std::uint32_t packed;
    };
    const Case cases[] = {
        {-5, 7, 0x0007FFFB},
        {-5, -3, 0xFFFDFFFB},
        {12, -1, 0xFFFF000C},
        {-32768, 32767, 0x7FFF8000},
        {32767, -32768, 0x80007FFF},
    };
    set_handler(0, on_move);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Cleared per case so exactly one handler call is expected for each message.
        move_calls.clear();
        send(WM_MOUSEMOVE, static_cast<LPARAM>(c.packed));
        EXPECT_EQ(queue(0), Positions{c.packed});
        expect_position(c.x, c.y);
        ASSERT_EQ(move_calls.size(), 1u);
        EXPECT_EQ(move_calls[0].x, c.x);
        EXPECT_EQ(move_calls[0].y, c.y);
    }
}

TEST_F(MouseWindow, HandlersRunOnTheWindowThreadWithTheStoredPosition) {
    set_handler(0, on_move);
    set_handler(1, on_press);
    send(WM_MOUSEMOVE, at(3, 4));
    send(WM_MOUSEMOVE, at(5, 6));
    send(WM_LBUTTONDOWN, at(7, 8));
    send(WM_LBUTTONUP, at(9, 10));  // no handler for kind 2
    send(WM_MOUSEMOVE, at(-1, 12));

    ASSERT_EQ(move_calls.size(), 3u);
    ASSERT_EQ(press_calls.size(), 1u);
    const int expected_moves[3][2] = {{3, 4}, {5, 6}, {-1, 12}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(move_calls[i].x, expected_moves[i][0]);
        EXPECT_EQ(move_calls[i].y, expected_moves[i][1]);
        // The stored position already equals the handler's arguments, so the position is stored
        // before the handler is called.
        EXPECT_EQ(move_calls[i].stored_x, move_calls[i].x);
        EXPECT_EQ(move_calls[i].stored_y, move_calls[i].y);
        // The handler runs on the window's own thread, not on the test thread that sent the
        // message.
        EXPECT_EQ(move_calls[i].thread, test::platform(state()).thread_id);
    }
    EXPECT_EQ(press_calls[0].x, 7);
    EXPECT_EQ(press_calls[0].y, 8);
    EXPECT_EQ(press_calls[0].stored_x, 7);
    EXPECT_EQ(press_calls[0].stored_y, 8);

    // Taken away again: no more calls.
    set_handler(0, nullptr);
    send(WM_MOUSEMOVE, at(1, 1));
    EXPECT_EQ(move_calls.size(), 3u);
}

TEST_F(MouseWindow, MessagesOutsideTheTenKindsAreNotRecorded) {
    // Every kind keeps all, so a stray record would show as an extra entry instead of silently
    // replacing one. The handlers on kinds 0 and 9 would catch any call, and the one real move
    // sets a baseline that must survive.
    for (int kind = 0; kind < mouse_kind_count; ++kind) set_keep(kind, true);
    set_handler(0, on_move);
    set_handler(9, on_press);
    send(WM_MOUSEMOVE, at(2, 3));

    // Just below and just above the range, the wheels, the non-client area.
    const UINT messages[] = {0x1FF, WM_MOUSEWHEEL, WM_XBUTTONDOWN, WM_XBUTTONUP,
                             WM_MOUSEHWHEEL, WM_NCMOUSEMOVE, WM_NCLBUTTONUP,
                             WM_NCMOUSEHOVER};
    for (UINT message : messages) {
        SCOPED_TRACE(message);
        SendMessageA(window_, message, 0, at(50, 60));
        // After each unrecorded message, queue 0 still holds only at(2, 3) = 0x00030002 and the
        // last position is still 2, 3.
        EXPECT_EQ(queue(0), Positions{0x00030002});
        for (int kind = 1; kind < mouse_kind_count; ++kind)
            EXPECT_TRUE(queue(kind).empty()) << "kind " << kind;
        expect_position(2, 3);
    }
    // Only the baseline move reached on_move, and the kind 9 handler never ran.
    EXPECT_EQ(move_calls.size(), 1u);
    EXPECT_TRUE(press_calls.empty());
}

TEST_F(MouseWindow, LeftDoubleClickIsAnsweredWithoutDefaultProcessing) {
    // The left double click is recorded in queue 3 and answered with 1, unlike the right and
    // middle ones below.
    EXPECT_EQ(send(WM_LBUTTONDBLCLK, at(4, 5)), 1);
    EXPECT_EQ(queue(3), Positions{0x00050004});
    // The other double clicks are recorded and go on to the default
    // procedure, which answers them with 0.
    EXPECT_EQ(send(WM_RBUTTONDBLCLK, at(6, 7)), 0);
    EXPECT_EQ(queue(6), Positions{0x00070006});
    EXPECT_EQ(send(WM_MBUTTONDBLCLK, at(8, 9)), 0);
    EXPECT_EQ(queue(9), Positions{0x00090008});
    expect_position(8, 9);
}

TEST_F(MouseWindow, RealPointerMovesAndClicksAreRecorded) {
    POINT point{30, 40};
    // Client point 30, 40 is turned into screen coordinates for the pointer, and must come back in
    // client coordinates as at(30, 40) = 0x0028001E.
    ASSERT_TRUE(ClientToScreen(window_, &point));
    const std::string to = std::to_string(point.x) + " " + std::to_string(point.y);
    test::run_host_program("/usr/bin/xdotool mousemove --sync " + to + " click 1");
    const std::uint32_t packed = 0x0028001E;
    // This waits for the button-up because it is the click's last event. Moving the pointer can
    // record several moves, so only the last one in queue 0 is checked.
    ASSERT_TRUE(test::wait_until([&] { return !queue(2).empty(); }))
        << "no button-up arrived";
    EXPECT_EQ(queue(0).back(), packed);
    EXPECT_EQ(queue(1), Positions{packed});
    EXPECT_EQ(queue(2), Positions{packed});
    expect_position(30, 40);

    // Two quick clicks: the second press arrives as a double click, as the
    // window class asks for.
    test::run_host_program("/usr/bin/xdotool click --repeat 2 --delay 40 1");
    EXPECT_TRUE(test::wait_until([&] { return !queue(3).empty(); }))
        << "no double click arrived";
    EXPECT_EQ(queue(3), Positions{packed});

    // Away from every window, for whatever runs next.
    test::run_host_program("/usr/bin/xdotool mousemove --sync 1270 1010");
}

}  // namespace
