// key_waiting: true exactly when read_key would return at once; it never
// waits and never takes a key. Keys are typed through the display server.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

class KeyWaiting : public pages::WindowTest {};

TEST_F(KeyWaiting, SeesTypedBytesWithoutTakingThem) {
    WindowState& window = open(120, 80);
    EXPECT_FALSE(key_waiting());  // an empty queue answers at once

    pages::type_keys(window, "a");
    ASSERT_TRUE(pages::wait_until([] { return key_waiting(); })) << "the key did not come";
    EXPECT_TRUE(key_waiting());  // asking again takes nothing
    EXPECT_EQ(read_key(), 'a');
    EXPECT_FALSE(key_waiting());

    // A special key is two bytes: the second is still waiting after the first.
    pages::type_keys(window, "Left");
    ASSERT_TRUE(pages::wait_until([] { return key_waiting(); })) << "the key did not come";
    EXPECT_EQ(read_key(), 0);
    ASSERT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 0x4B);
    EXPECT_FALSE(key_waiting());
}

TEST_F(KeyWaiting, AsksTheCurrentWindowOnly) {
    WindowState& first = open(120, 80);
    const int first_number = number;
    open(120, 80);
    const int second_number = number;
    pages::type_keys(first, "q");
    ASSERT_TRUE(set_current_window(first_number));
    ASSERT_TRUE(pages::wait_until([] { return key_waiting(); })) << "the key did not come";
    ASSERT_TRUE(set_current_window(second_number));
    EXPECT_FALSE(key_waiting()) << "a key of another window is waiting";
    ASSERT_TRUE(set_current_window(first_number));
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 'q');
}

}  // namespace
