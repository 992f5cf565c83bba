// key_waiting: true exactly when read_key would return at once; it never
// waits and never takes a key.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/test_support.h"

namespace {

class KeyWaiting : public test::WindowTest {};

// Hands a key message to the window's procedure on its thread; it has been
// handled when this returns.
void send_key(HWND window, UINT message, WPARAM wparam) {
    SendMessageA(window, message, wparam, 1);
}

TEST_F(KeyWaiting, SeesTypedBytesWithoutTakingThem) {
    WindowState& window = open(120, 80);
    EXPECT_FALSE(key_waiting());  // an empty queue answers at once

    send_key(window_handle(window), WM_CHAR, 'a');
    EXPECT_TRUE(key_waiting());
    EXPECT_TRUE(key_waiting());  // asking again takes nothing
    EXPECT_EQ(read_key(), 'a');
    EXPECT_FALSE(key_waiting());

    // A special key is two bytes: the second is still waiting after the first.
    send_key(window_handle(window), WM_KEYDOWN, VK_LEFT);
    ASSERT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 0);
    ASSERT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 0x4B);
    EXPECT_FALSE(key_waiting());
}

TEST_F(KeyWaiting, AsksTheCurrentWindowOnly) {
    WindowState& first = open(120, 80);
    const int first_number = number;
    open(120, 80);
    send_key(window_handle(first), WM_CHAR, 'q');
    EXPECT_FALSE(key_waiting()) << "a key of another window is waiting";
    ASSERT_TRUE(set_current_window(first_number));
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 'q');
}

}  // namespace
