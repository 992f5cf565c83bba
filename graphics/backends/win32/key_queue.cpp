#include "core/errors.h"
#include "core/backend.h"
#include "core/library_lock.h"
#include "core/record_hold.h"
#include "backends/win32/key_queue.h"
#include "backends/win32/platform_window.h"

namespace {

struct SpecialKey {
    unsigned virtual_key;
    unsigned char scan_code;
};

// Keys that produce no character message; the second byte is the key's scan
// code in the PC keyboard's scan code set 1.
constexpr SpecialKey special_keys[] = {
    {VK_CLEAR, 0x4C}, {VK_PRIOR, 0x49}, {VK_NEXT, 0x51},   {VK_END, 0x4F},
    {VK_HOME, 0x47},  {VK_LEFT, 0x4B},  {VK_UP, 0x48},     {VK_RIGHT, 0x4D},
    {VK_DOWN, 0x50},  {VK_INSERT, 0x52}, {VK_DELETE, 0x53}, {VK_F1, 0x3B},
    {VK_F2, 0x3C},    {VK_F3, 0x3D},    {VK_F4, 0x3E},     {VK_F5, 0x3F},
    {VK_F6, 0x40},    {VK_F7, 0x41},    {VK_F8, 0x42},     {VK_F9, 0x43},
};

// Appends `count` bytes `times` times over: a held key's message stands for
// as many presses as its repeat count.
void append_bytes(WindowPlatform& platform, const unsigned char* bytes, int count, unsigned times) {
    {
        const KeyQueueGuard guard(platform);
        for (unsigned n = 0; n < times; ++n)
            for (int i = 0; i < count; ++i) platform.key_queue.push_back(bytes[i]);
    }
    SetEvent(platform.key_event);
}

// What a look at the key queue found.
enum class KeyLook { key, closed, nothing };

// Takes the first queued byte into `key`, or says that the window is closed
// with nothing queued, or that there is nothing yet. The event is set again
// while something is left or the window is closed, so that every other
// reader of the window wakes too.
KeyLook look_for_key(WindowPlatform& platform, int& key) {
    const KeyQueueGuard guard(platform);
    if (platform.key_queue.empty()) {
        if (!platform.closed) return KeyLook::nothing;
        SetEvent(platform.key_event);
        return KeyLook::closed;
    }
    key = static_cast<signed char>(platform.key_queue.front());
    platform.key_queue.pop_front();
    if (!platform.key_queue.empty()) SetEvent(platform.key_event);
    return KeyLook::key;
}

// Presses a key message stands for: its repeat count, at least one.
unsigned presses(unsigned short repeat_count) { return repeat_count ? repeat_count : 1u; }

}  // namespace

int special_key_scan_code(unsigned virtual_key) {
    for (const SpecialKey& key : special_keys)
        if (key.virtual_key == virtual_key) return key.scan_code;
    return -1;
}

int special_key_virtual_key(int scan_code) {
    for (const SpecialKey& key : special_keys)
        if (key.scan_code == scan_code) return static_cast<int>(key.virtual_key);
    return -1;
}

void queue_char(WindowState& state, WPARAM character, unsigned short repeat_count) {
    WindowPlatform& platform = platform_of(state);
    HWND window = window_handle(state);
    const unsigned char key_byte = static_cast<unsigned char>(character & 0xFF);
    append_bytes(platform, &key_byte, 1, presses(repeat_count));
    const WPARAM widened = static_cast<WPARAM>(static_cast<LONG_PTR>(static_cast<signed char>(key_byte)));
    DefWindowProcA(window, WM_CHAR, widened, static_cast<LPARAM>(static_cast<unsigned short>(repeat_count)));
}

void queue_special_key(WindowState& state, WPARAM virtual_key, unsigned short repeat_count,
                       unsigned short key_data) {
    WindowPlatform& platform = platform_of(state);
    HWND window = window_handle(state);
    const int scan_code = special_key_scan_code(static_cast<unsigned>(virtual_key));
    if (scan_code >= 0) {
        const unsigned char pair[2] = {0, static_cast<unsigned char>(scan_code)};
        append_bytes(platform, pair, 2, presses(repeat_count));
    }
    const LPARAM original = static_cast<LPARAM>(
        (static_cast<DWORD>(key_data) << 16) | static_cast<unsigned short>(repeat_count));
    DefWindowProcA(window, WM_KEYDOWN, virtual_key, original);
}

int win32_read_key(WindowState& record) {
    // Called under the library lock. The hold keeps the record while the
    // lock is let go for the wait: a close on another thread wakes the wait
    // (the window is then closed), it does not free what it waits on.
    const RecordHold hold(record);
    WindowPlatform& platform = platform_of(record);
    int key = 0;
    KeyLook look;
    {
        const LibraryUnlock unlocked;
        // The event is auto-reset and may be left set by a byte already
        // taken: a wake-up that finds nothing waits again.
        while ((look = look_for_key(platform, key)) == KeyLook::nothing)
            WaitForSingleObject(platform.key_event, INFINITE);
    }
    if (look == KeyLook::closed) record_error(record, error_code::window_closed);
    return key;
}

bool win32_key_waiting(WindowState& record) {
    WindowPlatform& platform = platform_of(record);
    const KeyQueueGuard guard(platform);
    return !platform.key_queue.empty();
}
