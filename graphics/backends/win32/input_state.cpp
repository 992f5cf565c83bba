/*
 * Keeps a window's key, mouse button and wheel state from its messages, and reports key, wheel and
 * focus events to the core. track_input_state writes atomics indexed by virtual key and button
 * number, and the win32_ query functions read them with relaxed loads. report_input_event turns
 * virtual keys into the library's key numbers, where letters and digits keep their codes and
 * special keys become 256 plus their scan code.
 */
#include "backends/win32/input_state.h"

#include "graphics.h"
#include "core/backend.h"
#include "backends/win32/key_queue.h"
#include "backends/win32/platform_window.h"

InputState::InputState() {
    // Each atomic is stored false explicitly, so every flag starts up.
    for (std::atomic<bool>& key : keys) key = false;
    for (std::atomic<bool>& button : buttons) button = false;
}

namespace {

void release_everything(InputState& input) {
    // Relaxed stores are enough here because each flag stands alone, with no other data ordered by
    // it.
    for (std::atomic<bool>& key : input.keys) key.store(false, std::memory_order_relaxed);
    for (std::atomic<bool>& button : input.buttons) button.store(false, std::memory_order_relaxed);
}

// Buttons as a mouse message reports them; the message's own button is taken
// from the message itself.
void track_buttons(InputState& input, UINT message, WPARAM flags) {
    bool down[mouse_button_count] = {(flags & MK_LBUTTON) != 0, (flags & MK_RBUTTON) != 0,
                                     (flags & MK_MBUTTON) != 0};
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: down[0] = true; break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: down[1] = true; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: down[2] = true; break;
    case WM_LBUTTONUP: down[0] = false; break;
    case WM_RBUTTONUP: down[1] = false; break;
    case WM_MBUTTONUP: down[2] = false; break;
    }
    for (int button = 0; button < mouse_button_count; ++button)
        input.buttons[button].store(down[button], std::memory_order_relaxed);
}

}  // namespace

void track_input_state(InputState& input, UINT message, WPARAM wparam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The key is indexed by the low byte of wparam, the virtual-key code.
        input.keys[wparam & 0xFF].store(true, std::memory_order_relaxed);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        input.keys[wparam & 0xFF].store(false, std::memory_order_relaxed);
        return;
    case WM_KILLFOCUS:
        // Focus loss releases every key and button, because the key-up and button-up messages that
        // follow go to another window and would never arrive here.
        release_everything(input);
        return;
    case WM_MOUSEWHEEL:
        // Raw deltas accumulate; win32_mouse_wheel divides by WHEEL_DELTA, so three deltas of 40
        // add to 120 and read as 1 notch.
        input.wheel.fetch_add(GET_WHEEL_DELTA_WPARAM(wparam), std::memory_order_relaxed);
        return;
    }
    // The range covers mouse moves and the left, right and middle button messages, so a plain move
    // also refreshes all three buttons from its flags.
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) track_buttons(input, message, wparam);
}

int virtual_key_for(int key) {
    // Letters and digits share their codes with the virtual keys.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;  // same codes
    switch (key) {
    case GRAPHICS_KEY_ENTER: return VK_RETURN;
    case GRAPHICS_KEY_ESCAPE: return VK_ESCAPE;
    case GRAPHICS_KEY_SPACE: return VK_SPACE;
    }
    // Special keys are numbered 257 to 511, and key minus 256 is the special key's number, the
    // reverse of key_number_of_virtual_key.
    if (key > 256 && key < 512) return special_key_virtual_key(key - 256);
    return -1;
}

int key_number_of_virtual_key(unsigned virtual_key) {
    if ((virtual_key >= 'A' && virtual_key <= 'Z') || (virtual_key >= '0' && virtual_key <= '9'))
        return static_cast<int>(virtual_key);
    switch (virtual_key) {
    case VK_RETURN: return GRAPHICS_KEY_ENTER;
    case VK_ESCAPE: return GRAPHICS_KEY_ESCAPE;
    case VK_SPACE: return GRAPHICS_KEY_SPACE;
    }
    const int scan_code = special_key_scan_code(virtual_key);
    // For example, scan code 5 gives key 261, and a virtual key with no scan code gives -1.
    return scan_code >= 0 ? 256 + scan_code : -1;
}

void report_input_event(WindowState& state, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // Bit 30 set means the key was already down, so auto-repeat messages add no press events,
        // while every key-up is reported.
        constexpr LPARAM was_down = LPARAM{1} << 30;  // a repeat of a held key
        const int key = key_number_of_virtual_key(static_cast<unsigned>(wparam & 0xFF));
        if (key >= 0 && !(lparam & was_down)) input_key_changed(state, key, true);
        return;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        const int key = key_number_of_virtual_key(static_cast<unsigned>(wparam & 0xFF));
        if (key >= 0) input_key_changed(state, key, false);
        return;
    }
    case WM_MOUSEWHEEL: {
        // Integer division truncates toward zero, so a delta of 60 reports nothing and -240
        // reports -2; unlike the stored total, partial deltas are not carried over.
        const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
        if (notches != 0) input_wheel(state, notches);
        return;
    }
    case WM_SETFOCUS: input_focus(state, true); return;
    case WM_KILLFOCUS: input_focus(state, false); return;
    }
}

int win32_key_state(WindowState& state, int key) {
    const int virtual_key = virtual_key_for(key);
    // A key with no virtual key reads -1, which tells it apart from a key that is up (0).
    if (virtual_key < 0) return -1;
    return platform_of(state).input.keys[virtual_key].load(std::memory_order_relaxed) ? 1 : 0;
}

bool win32_mouse_button_down(WindowState& state, int button) {
    return platform_of(state).input.buttons[button].load(std::memory_order_relaxed);
}

int win32_mouse_wheel(WindowState& state, bool reset) {
    std::atomic<int>& wheel = platform_of(state).input.wheel;
    if (reset) {
        // A reset clears the total and returns 0, not the value it held before.
        wheel.store(0);
        return 0;
    }
    return wheel.load(std::memory_order_relaxed) / WHEEL_DELTA;
}
