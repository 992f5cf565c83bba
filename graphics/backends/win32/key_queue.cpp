#include "core/window_state.h"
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
    HWND window = window_handle(state);
    const unsigned char key_byte = static_cast<unsigned char>(character & 0xFF);
    // A character 0 (typed with Ctrl+2 on some layouts) would read as the
    // first byte of a special key: it types nothing.
    if (key_byte != 0)
        for (unsigned n = presses(repeat_count); n > 0; --n) input_key_typed(state, key_byte);
    const WPARAM widened = static_cast<WPARAM>(static_cast<LONG_PTR>(static_cast<signed char>(key_byte)));
    DefWindowProcA(window, WM_CHAR, widened, static_cast<LPARAM>(static_cast<unsigned short>(repeat_count)));
}

void queue_special_key(WindowState& state, WPARAM virtual_key, unsigned short repeat_count,
                       unsigned short key_data) {
    HWND window = window_handle(state);
    const int scan_code = special_key_scan_code(static_cast<unsigned>(virtual_key));
    if (scan_code >= 0)
        for (unsigned n = presses(repeat_count); n > 0; --n) input_key_typed(state, 256 + scan_code);
    const LPARAM original = static_cast<LPARAM>(
        (static_cast<DWORD>(key_data) << 16) | static_cast<unsigned short>(repeat_count));
    DefWindowProcA(window, WM_KEYDOWN, virtual_key, original);
}
