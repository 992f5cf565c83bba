// Keys and mouse of the SDL2 backend, typed and clicked through the X
// server: read_key's bytes as the Windows build gives them, keys and
// buttons held, the ten mouse kinds with double clicks, keep-all queues,
// handlers on the library's thread, the wheel.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "graphics.h"
#include "x_display.h"

namespace {

// The window's screen placement and size. move adds left and top, so the tests give client
// coordinates and assume the client area starts exactly at (left, top).
constexpr int left = 50, top = 60, width = 300, height = 200;

// Each test opens a window titled "input", finds it on the X server and focuses it, so keys sent
// by xdotool reach it. The X connection must be open before the window is searched for.
class Sdl2Input : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.open());
        ASSERT_GE(open_window(width, height, "input", left, top, false, false), 0);
        window = x.find_window("input");
        ASSERT_NE(window, 0u);
        x.focus(window);
    }
    void TearDown() override { close_window(-2); }

    // Presses a key (xdotool's name) and returns every byte it typed.
    std::vector<int> bytes_of(const std::string& key) {
        // --clearmodifiers stops a modifier still held from an earlier step from changing the
        // key's bytes.
        EXPECT_TRUE(xdotool("key --clearmodifiers " + key));
        std::vector<int> bytes;
        // It waits up to 2000 ms for the first byte. On a timeout the empty result shows up as a
        // mismatch in the caller.
        if (!eventually([] { return key_waiting(); }, 2000)) return bytes;
        // The second byte of a special key is queued with the first.
        while (key_waiting()) bytes.push_back(read_key());
        return bytes;
    }

    // Clicks with `button` (1 left, 2 middle, 3 right, 4 and 5 the wheel)
    // at client point (x, y), `times` times in a row.
    void click(int button, int x_at, int y_at, int times = 1) {
        move(x_at, y_at);
        // --delay 60 leaves 60 ms between repeated clicks, close enough that the double-click test
        // below sees two clicks as one double click.
        ASSERT_TRUE(xdotool("click --repeat " + std::to_string(times) + " --delay 60 " +
                            std::to_string(button)));
    }
    void move(int x_at, int y_at) {
        // --sync waits until the pointer has arrived, so a click issued right afterwards lands at
        // the intended point.
        ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(left + x_at) + " " +
                            std::to_string(top + y_at)));
    }

    XDisplay x;
    unsigned long window = 0;
};

TEST_F(Sdl2Input, ReadKeyGivesTheBytesOfTheWindowsBuild) {
    // The key queue must start empty, because a leftover byte would shift every case below.
    EXPECT_FALSE(key_waiting());
    struct Case {
        const char* key;
        std::vector<int> bytes;
    } cases[] = {
        {"a", {'a'}},
        {"shift+a", {'A'}},
        {"7", {'7'}},
        {"space", {' '}},
        {"Return", {13}},
        {"KP_Enter", {13}},
        {"Escape", {27}},
        {"BackSpace", {8}},
        {"Tab", {9}},
        {"ctrl+c", {3}},
        {"F1", {0, 0x3B}},
        {"F9", {0, 0x43}},
        {"Up", {0, 0x48}},
        {"Left", {0, 0x4B}},
        {"Home", {0, 0x47}},
        {"Next", {0, 0x51}},
        {"Delete", {0, 0x53}},
        {"Insert", {0, 0x52}},
        // Beyond ASCII: the character's byte, read as a signed char.
        {"eacute", {static_cast<signed char>(0xE9)}},
    };
    // Each case drains all the bytes its key typed, so no case leaks into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(bytes_of(c.key), c.bytes);
    }
}

// The two "q" cases show that key_down accepts both the upper-case and the lower-case letter for
// the same key.
TEST_F(Sdl2Input, KeyDownFollowsTheKeyInTheWindow) {
    struct Case {
        const char* key;
        int number;
    } cases[] = {{"q", 'Q'}, {"q", 'q'}, {"5", '5'}, {"Return", GRAPHICS_KEY_ENTER},
                 {"Escape", GRAPHICS_KEY_ESCAPE}, {"space", GRAPHICS_KEY_SPACE},
                 {"F5", GRAPHICS_KEY_F5}, {"Down", GRAPHICS_KEY_DOWN},
                 {"Prior", GRAPHICS_KEY_PAGE_UP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key must be up before it is pressed, which also checks that the previous case's
        // key-up arrived.
        EXPECT_FALSE(key_down(c.number));
        ASSERT_TRUE(xdotool(std::string("keydown ") + c.key));
        EXPECT_TRUE(eventually([&] { return key_down(c.number); }));
        ASSERT_TRUE(xdotool(std::string("keyup ") + c.key));
        EXPECT_TRUE(eventually([&] { return !key_down(c.number); }));
        while (key_waiting()) read_key();
    }
    EXPECT_EQ(get_error_code(), 0);
    // None of these numbers names a key. Each must be false and record -11, whereas the known keys
    // above left the code at 0.
    for (int unknown : {0, 1, int{'#'}, 256, 256 + 0x3A, 512, -5}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(key_down(unknown));
        EXPECT_EQ(get_error_code(), -11);
    }
}

TEST_F(Sdl2Input, EachButtonGivesItsKindsAtTheClientPosition) {
    struct Case {
        int button;
        int down, up, double_click;
    } cases[] = {{1, MOUSE_LEFT_DOWN, MOUSE_LEFT_UP, MOUSE_LEFT_DOUBLE_CLICK},
                 {3, MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP, MOUSE_RIGHT_DOUBLE_CLICK},
                 {2, MOUSE_MIDDLE_DOWN, MOUSE_MIDDLE_UP, MOUSE_MIDDLE_DOUBLE_CLICK}};
    // x_at steps by 60 per button (80, 140, 200), so each button is clicked at a new point.
    int x_at = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        x_at += 60;
        click(c.button, x_at, 70);
        int x_seen = -1, y_seen = -1;
        // The test waits on the up kind because it arrives after the down kind, so both are queued
        // by the time this returns.
        ASSERT_TRUE(eventually([&] { return mouse_clicked(c.up); }));
        EXPECT_TRUE(get_mouse_click(c.down, &x_seen, &y_seen));
        EXPECT_EQ(x_seen, x_at);
        EXPECT_EQ(y_seen, 70);
        EXPECT_TRUE(get_mouse_click(c.up, &x_seen, &y_seen));
        // A single click must not also produce a double click.
        EXPECT_FALSE(mouse_clicked(c.double_click));
        EXPECT_EQ(get_mouse_x(), x_at);
        EXPECT_EQ(get_mouse_y(), 70);

        // A quick second press at the same place is a double click.
        click(c.button, x_at, 120, 2);
        ASSERT_TRUE(eventually([&] { return mouse_clicked(c.double_click); }));
        EXPECT_TRUE(get_mouse_click(c.double_click, &x_seen, &y_seen));
        EXPECT_EQ(y_seen, 120);
        // Clears the down and up clicks left over from the double click so no stale entries
        // remain.
        clear_mouse_clicks(c.down);
        clear_mouse_clicks(c.up);
    }
    // Moving the pointer alone queues a MOUSE_MOVE at the new client point.
    move(7, 9);
    int x_seen = -1, y_seen = -1;
    ASSERT_TRUE(eventually([] { return get_mouse_x() == 7; }));
    EXPECT_TRUE(get_mouse_click(MOUSE_MOVE, &x_seen, &y_seen));
    EXPECT_EQ(x_seen, 7);
    EXPECT_EQ(y_seen, 9);
}

TEST_F(Sdl2Input, QueuesKeepTheLatestOrEveryEvent) {
    // The same kind is tested first keeping only the latest click and then keeping every click.
    for (bool keep_all : {false, true}) {
        SCOPED_TRACE(keep_all);
        set_mouse_keep_all(MOUSE_LEFT_DOWN, keep_all);
        // Clearing first stops clicks from the previous pass being counted.
        clear_mouse_clicks(MOUSE_LEFT_DOWN);
        // Far enough apart that none is a double click.
        for (int i = 0; i < 3; ++i) click(1, 40 + 80 * i, 50);
        // The test waits until the pointer has reached the last click at x 200, so all three downs
        // are queued before any is read.
        ASSERT_TRUE(eventually([] { return get_mouse_x() == 200; }));
        std::vector<int> xs;
        int x_seen = 0;
        ASSERT_TRUE(eventually([] { return mouse_clicked(MOUSE_LEFT_DOWN); }));
        while (get_mouse_click(MOUSE_LEFT_DOWN, &x_seen, nullptr)) xs.push_back(x_seen);
        // Keeping the latest leaves only the last click at 200. Keeping all returns the three
        // clicks in the order they were made.
        EXPECT_EQ(xs, keep_all ? std::vector<int>({40, 120, 200}) : std::vector<int>({200}));
    }
}

// These values are atomic because the handler writes them on another thread while the test polls
// them.
std::atomic<int> handled_x{-1};
std::atomic<bool> handled_on_main{false};
std::thread::id main_thread;

void right_handler(int x_at, int y_at) {
    // This stays false when the handler runs on the library's own thread rather than the test's
    // thread.
    handled_on_main = std::this_thread::get_id() == main_thread;
    // Handlers may draw and read the mouse.
    put_pixel(x_at, y_at, 12);
    // Adding 1000 would mark a run while the right button was still down. The test expects plain
    // 33.
    handled_x = mouse_button_down(MOUSE_BUTTON_RIGHT) ? x_at + 1000 : x_at;
}

TEST_F(Sdl2Input, HandlersRunOnTheLibrarysThreadAndButtonsAreHeld) {
    main_thread = std::this_thread::get_id();
    set_mouse_handler(MOUSE_RIGHT_UP, right_handler);
    move(33, 44);
    // Indices 0, 1 and 2 are pressed through xdotool buttons 1, 3 and 2. Only index 1 presses the
    // right button, which fires the handler.
    for (int button : {0, 1, 2}) {
        SCOPED_TRACE(button);
        const std::string name = std::to_string(button == 0 ? 1 : button == 1 ? 3 : 2);
        EXPECT_FALSE(mouse_button_down(button));
        ASSERT_TRUE(xdotool("mousedown " + name));
        EXPECT_TRUE(eventually([&] { return mouse_button_down(button); }));
        ASSERT_TRUE(xdotool("mouseup " + name));
        EXPECT_TRUE(eventually([&] { return !mouse_button_down(button); }));
    }
    // The handler runs after the right button's release arrives, so the test polls until it has
    // stored a position.
    ASSERT_TRUE(eventually([] { return handled_x.load() >= 0; }));
    EXPECT_EQ(handled_x.load(), 33);  // the button is up when its up handler runs
    EXPECT_FALSE(handled_on_main.load());
    // The pixel the handler drew at the pointer's point is visible from the test thread.
    EXPECT_EQ(get_pixel(33, 44), 12);
    // Unregistering keeps the handler from firing in later tests.
    set_mouse_handler(MOUSE_RIGHT_UP, nullptr);
}

TEST_F(Sdl2Input, TheWheelCountsNotchesUntilReset) {
    move(100, 100);
    EXPECT_EQ(get_mouse_wheel(), 0);
    // Button 4 counts +1 per notch and button 5 counts −1: three ups give 3, one down gives 3−1=2,
    // and after the reset two downs give −2.
    ASSERT_TRUE(xdotool("click --repeat 3 --delay 20 4"));
    EXPECT_TRUE(eventually([] { return get_mouse_wheel() == 3; }));
    ASSERT_TRUE(xdotool("click 5"));
    EXPECT_TRUE(eventually([] { return get_mouse_wheel() == 2; }));
    reset_mouse_wheel();
    EXPECT_EQ(get_mouse_wheel(), 0);
    ASSERT_TRUE(xdotool("click --repeat 2 --delay 20 5"));
    EXPECT_TRUE(eventually([] { return get_mouse_wheel() == -2; }));
}

}  // namespace

namespace {

// The event queue with real input: a key typed after a mouse release comes
// after it, at its position, with the numbers of key_down and read_key_code.
TEST_F(Sdl2Input, AKeyTypedAfterAMouseReleaseComesAfterItInTheEventQueue) {
    click(1, 70, 80);
    // Sends x and then Up, after the left click's down and up.
    ASSERT_TRUE(xdotool("key --clearmodifiers x Up"));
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
    std::vector<graphics_event> events;
    graphics_event event;
    // Collection stops at the expected count or when 3000 ms pass with no event.
    while (events.size() < std::size(expected) && wait_event(&event, 3000)) {
        // Moves and focus changes depend on the pointer and the window manager, so they are left
        // out of the comparison.
        if (event.kind == MOUSE_MOVE || event.kind == GRAPHICS_EVENT_FOCUS_GAINED ||
            event.kind == GRAPHICS_EVENT_FOCUS_LOST)
            continue;
        events.push_back(event);
    }
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].code, expected[i].code);
    }
    // The button mask shows the left button held during its down event and clear at its release.
    EXPECT_EQ(events[0].buttons, 1);
    EXPECT_EQ(events[1].buttons, 0);
    // The typed 'x' carries the pointer position left by the click at (70,80).
    EXPECT_EQ(events[3].x, 70);
    EXPECT_EQ(events[3].y, 80);
    EXPECT_FALSE(key_waiting());  // taken as events, gone from read_key's queue
}

// read_key_code returns one code per key, special keys included, in the order they were typed.
TEST_F(Sdl2Input, ReadKeyCodeAndKeysPerFrameSeeRealKeys) {
    ASSERT_TRUE(xdotool("key --clearmodifiers a Escape Left F1 Delete"));
    ASSERT_TRUE(eventually([] { return key_waiting(); }));
    const int expected[] = {'a', GRAPHICS_KEY_ESCAPE, GRAPHICS_KEY_LEFT, GRAPHICS_KEY_F1,
                            GRAPHICS_KEY_DELETE};
    for (int code : expected) EXPECT_EQ(read_key_code(), code);
    EXPECT_TRUE(key_pressed(GRAPHICS_KEY_LEFT));
    EXPECT_TRUE(key_released(GRAPHICS_KEY_LEFT));
    // key_pressed reports a press only once; the first query consumes it.
    EXPECT_FALSE(key_pressed(GRAPHICS_KEY_LEFT));  // once per press
    // 'A' matches the press of a, since letter keys are numbered by their upper case; B was never
    // pressed.
    EXPECT_TRUE(key_pressed('A'));
    EXPECT_FALSE(key_pressed('B'));
}

}  // namespace
