// Typed keys: keystrokes from the X server travelling through a real
// window into the queue that read_key empties, on every build; on the
// Windows build also the special-key table and key messages posted to the
// window procedure (repeat counts, every character code).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#include "backends/win32/key_queue.h"
#endif

namespace {

struct SpecialKeyCase {
    unsigned virtual_key;    // the Windows key code; 0 elsewhere
    const char* x_key_name;  // the key's name for xdotool
    int scan_code;
};

#ifdef _WIN32
#define SPECIAL_KEY(virtual_key, x_key_name, scan_code) {virtual_key, x_key_name, scan_code}
#else
#define SPECIAL_KEY(virtual_key, x_key_name, scan_code) {0, x_key_name, scan_code}
#endif

const SpecialKeyCase special_key_cases[] = {
    SPECIAL_KEY(VK_CLEAR, "KP_Begin", 76), SPECIAL_KEY(VK_PRIOR, "Prior", 73),
    SPECIAL_KEY(VK_NEXT, "Next", 81),      SPECIAL_KEY(VK_END, "End", 79),
    SPECIAL_KEY(VK_HOME, "Home", 71),      SPECIAL_KEY(VK_LEFT, "Left", 75),
    SPECIAL_KEY(VK_UP, "Up", 72),          SPECIAL_KEY(VK_RIGHT, "Right", 77),
    SPECIAL_KEY(VK_DOWN, "Down", 80),      SPECIAL_KEY(VK_INSERT, "Insert", 82),
    SPECIAL_KEY(VK_DELETE, "Delete", 83),  SPECIAL_KEY(VK_F1, "F1", 59),
    SPECIAL_KEY(VK_F2, "F2", 60),          SPECIAL_KEY(VK_F3, "F3", 61),
    SPECIAL_KEY(VK_F4, "F4", 62),          SPECIAL_KEY(VK_F5, "F5", 63),
    SPECIAL_KEY(VK_F6, "F6", 64),          SPECIAL_KEY(VK_F7, "F7", 65),
    SPECIAL_KEY(VK_F8, "F8", 66),          SPECIAL_KEY(VK_F9, "F9", 67),
};

#ifdef _WIN32
TEST(SpecialKeyScanCode, TheTwentyKeysGiveTheirScanCodes) {
    for (const SpecialKeyCase& key : special_key_cases)
        EXPECT_EQ(special_key_scan_code(key.virtual_key), key.scan_code)
            << "virtual key 0x" << std::hex << key.virtual_key;
}

TEST(SpecialKeyScanCode, OtherKeysQueueNothing) {
    const unsigned others[] = {0,        VK_SHIFT,  VK_CONTROL, VK_MENU,   VK_F10,
                               VK_F11,   VK_F12,    VK_RETURN,  VK_ESCAPE, VK_BACK,
                               VK_TAB,   VK_SPACE,  'A',        '0',       VK_NUMPAD5,
                               VK_LWIN,  VK_SELECT, VK_PRINT,   0x2F,      0xFF,
                               0x100 + VK_F1};
    for (unsigned key : others)
        EXPECT_EQ(special_key_scan_code(key), -1) << "virtual key 0x" << std::hex << key;
}
#endif

// Bytes waiting in a window's queue (the test looks; the library never counts).
size_t queued_key_count(WindowState& state) { return state.events.key_bytes_queued(); }

#ifdef _WIN32
// lParam of a key message: repeat count, the key's scan code, and for a
// repeated key-down the previous-state bit.
LPARAM key_lparam(int repeat_count, int scan_code, bool repeated = false) {
    return static_cast<LPARAM>((repeat_count & 0xFFFF) | ((scan_code & 0xFF) << 16) |
                               (repeated ? 1 << 30 : 0));
}
#endif

// One read_key on a helper thread, so that the test can see whether it waits.
class PendingRead {
public:
    // `window` receives a character in the destructor if the read is still
    // waiting then, so that the thread can always be joined.
    explicit PendingRead(WindowState& window)
        : window_(window), thread_([this] {
              value_ = read_key();
              done_ = true;
          }) {}
    ~PendingRead() {
        if (!done_) pages::post_character(window_, 'z');
        thread_.join();
    }
    bool returned_within(int timeout_ms) {
        return pages::wait_until([this] { return done_.load(); }, timeout_ms);
    }
    int value() const { return value_; }

private:
    WindowState& window_;
    std::atomic<bool> done_{false};
    std::atomic<int> value_{-1000};
    std::thread thread_;
};

// How long a read must stay blocked to count as waiting.
constexpr int waiting_ms = 150;

class KeyboardWindow : public pages::WindowTest {
protected:
    void SetUp() override {
        open(240, 120, false, "keys");
        number_ = number;
#ifdef _WIN32
        window_ = window_handles[number_];
#endif
    }

    WindowState& state() { return pages::record_of(number_); }

#ifdef _WIN32
    void post(UINT message, WPARAM wparam, LPARAM lparam) {
        ASSERT_TRUE(PostMessageA(window_, message, wparam, lparam));
    }
#endif

    // Waits until exactly `count` bytes are in the queue, reading none of them.
    ::testing::AssertionResult has_queued(size_t count) {
        pages::wait_until([&] { return queued_key_count(state()) >= count; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // nothing more arrives either
        const size_t queued = queued_key_count(state());
        if (queued == count) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << queued << " bytes queued, expected " << count;
    }

    // The next `count` bytes, read while they are all already queued.
    std::vector<int> read_queued(size_t count) {
        std::vector<int> bytes;
        for (size_t i = 0; i < count; ++i) bytes.push_back(read_key());
        return bytes;
    }

    int number_ = -1;
#ifdef _WIN32
    HWND window_ = nullptr;
#endif
};

TEST_F(KeyboardWindow, TypedKeysComeBackInOrderWithoutWaitingThenReadKeyWaits) {
    pages::type_keys(state(), "a F1 Up");
    ASSERT_TRUE(has_queued(5));
    EXPECT_EQ(read_queued(5), (std::vector<int>{97, 0, 59, 0, 72}));

    PendingRead sixth(state());
    EXPECT_FALSE(sixth.returned_within(waiting_ms));
    pages::type_keys(state(), "b");
    ASSERT_TRUE(sixth.returned_within(5000));
    EXPECT_EQ(sixth.value(), 98);
}

TEST_F(KeyboardWindow, EveryTypedSpecialKeyQueuesExactlyItsTwoBytes) {
    std::string keys;
    std::vector<int> expected;
    for (const SpecialKeyCase& key : special_key_cases) {
        keys += std::string(keys.empty() ? "" : " ") + key.x_key_name;
        expected.push_back(0);
        expected.push_back(key.scan_code);
    }
    pages::type_keys(state(), keys);
    ASSERT_TRUE(has_queued(expected.size()));
    EXPECT_EQ(read_queued(expected.size()), expected);
}

#ifdef _WIN32
// Key messages posted to the window procedure, as the Windows build gets them.
TEST_F(KeyboardWindow, EveryPostedSpecialKeyEndsAWaitWithZeroThenItsScanCode) {
    for (const SpecialKeyCase& key : special_key_cases) {
        SCOPED_TRACE(key.x_key_name);
        PendingRead first(state());
        EXPECT_FALSE(first.returned_within(20));
        post(WM_KEYDOWN, key.virtual_key, key_lparam(1, key.scan_code));
        post(WM_KEYUP, key.virtual_key, key_lparam(1, key.scan_code) | 0xC0000000);
        ASSERT_TRUE(first.returned_within(5000));
        EXPECT_EQ(first.value(), 0);
        EXPECT_EQ(read_key(), key.scan_code);
        // A character message coming with the key would end the next wait
        // at once with a wrong byte.
    }
    ASSERT_TRUE(has_queued(0));
}

TEST_F(KeyboardWindow, CharactersComeBackAsSignedBytes) {
    // A character ends a wait too.
    PendingRead waiting(state());
    EXPECT_FALSE(waiting.returned_within(waiting_ms));
    post(WM_CHAR, 'q', 1);
    ASSERT_TRUE(waiting.returned_within(5000));
    EXPECT_EQ(waiting.value(), 'q');

    // Every code 1..255 in one burst; 128..255 come back as code - 256.
    std::vector<int> expected;
    for (int code = 1; code <= 255; ++code) {
        post(WM_CHAR, static_cast<WPARAM>(code), 1);
        expected.push_back(code < 128 ? code : code - 256);
    }
    // Only the low 8 bits of the character count.
    post(WM_CHAR, 0x1E9, 1);
    expected.push_back(-23);
    ASSERT_TRUE(has_queued(expected.size()));
    EXPECT_EQ(read_queued(expected.size()), expected);
}
#endif

TEST_F(KeyboardWindow, TypedCharactersIncludingControlKeysArriveAsOneByteEach) {
    pages::type_keys(state(), "A Return Escape BackSpace Tab ctrl+c space");
    const std::vector<int> expected{'A', 13, 27, 8, 9, 3, ' '};
    ASSERT_TRUE(has_queued(expected.size()));
    EXPECT_EQ(read_queued(expected.size()), expected);
}

TEST_F(KeyboardWindow, KeysWithoutByteLeaveAWaitingReadWaiting) {
    PendingRead waiting(state());
    // Typed through the X server: Shift, Ctrl, F11 and F12 (key-down
    // messages only on Windows) and F10 (a system key-down there).
    pages::type_keys(state(), "Shift_L Control_L Shift_R Control_R F11 F12 F10");
#ifdef _WIN32
    // Posted as plain key-down messages too, with the keys' scan codes.
    const std::pair<unsigned, int> posted[] = {{VK_SHIFT, 0x2A},  {VK_CONTROL, 0x1D},
                                               {VK_F10, 0x44},    {VK_F11, 0x57},
                                               {VK_F12, 0x58},    {VK_NUMLOCK, 0x45},
                                               {VK_CAPITAL, 0x3A}};
    for (const auto& key : posted) {
        post(WM_KEYDOWN, key.first, key_lparam(1, key.second));
        post(WM_KEYUP, key.first, key_lparam(1, key.second) | 0xC0000000);
    }
#endif
    EXPECT_FALSE(waiting.returned_within(waiting_ms));
    EXPECT_EQ(queued_key_count(state()), 0u);

    // The first byte that does arrive is the next real key's.
    pages::type_keys(state(), "k");
    ASSERT_TRUE(waiting.returned_within(5000));
    EXPECT_EQ(waiting.value(), 'k');
}

#ifdef _WIN32
TEST_F(KeyboardWindow, AHeldKeyQueuesOncePerPressItsRepeatCountGives) {
    // A key held down: a first key-down, then repeats carrying the
    // previous-state bit and repeat counts above one, each message standing
    // for as many presses as its count.
    post(WM_KEYDOWN, VK_LEFT, key_lparam(1, 0x4B));
    post(WM_KEYDOWN, VK_LEFT, key_lparam(3, 0x4B, true));
    post(WM_KEYUP, VK_LEFT, key_lparam(1, 0x4B) | 0xC0000000);
    post(WM_CHAR, 'x', 1);
    post(WM_CHAR, 'y', 3);
    post(WM_CHAR, 'z', 0);  // no count at all is still one press
    const std::vector<int> expected{0, 75, 0, 75, 0, 75, 0, 75, 'x', 'y', 'y', 'y', 'z'};
    ASSERT_TRUE(has_queued(expected.size()));
    EXPECT_EQ(read_queued(expected.size()), expected);
}
#endif

TEST_F(KeyboardWindow, AWaitingReadWakesForAKeyFromAnotherThread) {
    PendingRead waiting(state());
    EXPECT_FALSE(waiting.returned_within(waiting_ms));
    std::thread typist([this] { pages::type_keys(state(), "F1"); });
    typist.join();
    ASSERT_TRUE(waiting.returned_within(5000));
    EXPECT_EQ(waiting.value(), 0);
    // The second byte is already there: this read does not wait.
    PendingRead second(state());
    ASSERT_TRUE(second.returned_within(1000));
    EXPECT_EQ(second.value(), 59);
    // After the burst, the next read waits again.
    PendingRead third(state());
    EXPECT_FALSE(third.returned_within(waiting_ms));
    pages::post_character(state(), '!');
    ASSERT_TRUE(third.returned_within(5000));
    EXPECT_EQ(third.value(), '!');
}

TEST_F(KeyboardWindow, KeysOfAWindowThatIsNotCurrentNeverReachReadKey) {
    const int other = open_window(240, 120, "other", 300, 0, false, false);
    ASSERT_EQ(library.current_window, other);
    WindowState& current = pages::record_of(other);

    // Into the first window, which is no longer current: typed and posted.
    pages::type_keys(state(), "n F2");
    pages::post_character(state(), 'p');
    ASSERT_TRUE(has_queued(4));

    PendingRead waiting(current);
    EXPECT_FALSE(waiting.returned_within(waiting_ms));
    pages::type_keys(current, "c");
    ASSERT_TRUE(waiting.returned_within(5000));
    EXPECT_EQ(waiting.value(), 'c');
    // The first window's bytes are still in its own queue, untouched.
    EXPECT_EQ(queued_key_count(state()), 4u);
}

}  // namespace
