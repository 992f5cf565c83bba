// key_down: real key presses and releases through the X server, for every
// kind of key number, held while another is pressed, released when the
// window loses the keyboard, per window; and bad key numbers.
#include <gtest/gtest.h>

#include <string>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

class KeyState : public pages::WindowTest {
protected:
    void SetUp() override { open(200, 100, false, "keys"); }
};

TEST_F(KeyState, KeysAreDownFromPressToRelease) {
    struct Case {
        const char* x_name;
        int key;
    };
    const Case cases[] = {
        {"a", 'A'},          {"z", 'z'},          {"7", '7'},
        {"Escape", GRAPHICS_KEY_ESCAPE},          {"Return", GRAPHICS_KEY_ENTER},
        {"space", GRAPHICS_KEY_SPACE},            {"Left", GRAPHICS_KEY_LEFT},
        {"Up", GRAPHICS_KEY_UP},                  {"Page_Down", GRAPHICS_KEY_PAGE_DOWN},
        {"Home", GRAPHICS_KEY_HOME},              {"Delete", GRAPHICS_KEY_DELETE},
        {"F1", GRAPHICS_KEY_F1},                  {"F9", GRAPHICS_KEY_F9},
    };
    pages::focus_window(*state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_name);
        EXPECT_FALSE(key_down(c.key));
        pages::xdotool(std::string("keydown ") + c.x_name);
        EXPECT_TRUE(pages::wait_until([&] { return key_down(c.key); }));
        pages::xdotool(std::string("keyup ") + c.x_name);
        EXPECT_TRUE(pages::wait_until([&] { return !key_down(c.key); }));
    }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(KeyState, AKeyStaysDownWhileAnotherIsPressedAndReleased) {
    pages::focus_window(*state);
    pages::xdotool("keydown Right");
    ASSERT_TRUE(pages::wait_until([] { return key_down(GRAPHICS_KEY_RIGHT); }));
    pages::xdotool("key --delay 20 x y");
    ASSERT_TRUE(pages::wait_until([] { return read_key() == 'y'; }));  // both went through
    EXPECT_TRUE(key_down(GRAPHICS_KEY_RIGHT));
    EXPECT_FALSE(key_down('X'));
    pages::xdotool("keyup Right");
    EXPECT_TRUE(pages::wait_until([] { return !key_down(GRAPHICS_KEY_RIGHT); }));
}

TEST_F(KeyState, KeysGoUpWhenTheWindowLosesTheKeyboardAndBelongToTheirWindow) {
    pages::focus_window(*state);
    pages::xdotool("keydown d");
    ASSERT_TRUE(pages::wait_until([] { return key_down('D'); }));
    // Another window takes the keyboard while the key is held; the release
    // then goes to that window, never to this one.
    const int other = open_window(200, 100, "other keys", 300, 300, false, false);
    ASSERT_GE(other, 0);
    pages::focus_window(pages::record_of(other));
    pages::xdotool("keyup d");
#ifdef _WIN32
    EXPECT_FALSE(state->platform->input.keys['D']);  // the Windows build's own key table
#endif
    EXPECT_FALSE(key_down('D'));  // the other window is current: it never saw d go down
    pages::xdotool("keydown d");
    EXPECT_TRUE(pages::wait_until([] { return key_down('D'); }));
#ifdef _WIN32
    EXPECT_FALSE(state->platform->input.keys['D']);  // the Windows build's own key table
#endif
    pages::xdotool("keyup d");
}

TEST_F(KeyState, NumbersThatNameNoKeyRecordTheArgumentError) {
    for (int key : {-1, 0, 1, int('!'), 'A' - 1, 256, 256 + 0x4A, 256 + 0x54, 512, 100000}) {
        EXPECT_FALSE(key_down(key)) << key;
        EXPECT_EQ(get_error_code(), -11) << key;
    }
}

}  // namespace
