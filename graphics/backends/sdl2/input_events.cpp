/*
 * Turns SDL events, already matched to a window by the event thread, into the core's input calls.
 * Key presses update the window's key states and report changes. Typed bytes come from special
 * keys, control keys and decoded text input. Mouse buttons update the held-button states before
 * the core is told, and any handler the core returns is queued to the handler thread.
 * key_number_of and known_key_number share one numbering: capital letters, digits, three named
 * keys, and 256 plus a scan code for special keys.
 */
#include "backends/sdl2/input_events.h"

#include "backends/sdl2/handler_thread.h"
#include "backends/sdl2/sdl2_window.h"

namespace {

struct SpecialKey {
    SDL_Scancode scancode;
    unsigned char scan_code;  // the second byte read_key gives, after a 0
};

// Keys that type no character: the PC keyboard's scan codes of set 1, as
// the GRAPHICS_KEY_ numbers of graphics.h use them.
constexpr SpecialKey special_keys[] = {
    {SDL_SCANCODE_CLEAR, 0x4C}, {SDL_SCANCODE_KP_5, 0x4C},     {SDL_SCANCODE_PAGEUP, 0x49},
    {SDL_SCANCODE_PAGEDOWN, 0x51}, {SDL_SCANCODE_END, 0x4F},   {SDL_SCANCODE_HOME, 0x47},
    {SDL_SCANCODE_LEFT, 0x4B},  {SDL_SCANCODE_UP, 0x48},       {SDL_SCANCODE_RIGHT, 0x4D},
    {SDL_SCANCODE_DOWN, 0x50},  {SDL_SCANCODE_INSERT, 0x52},   {SDL_SCANCODE_DELETE, 0x53},
    {SDL_SCANCODE_F1, 0x3B},    {SDL_SCANCODE_F2, 0x3C},       {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},    {SDL_SCANCODE_F5, 0x3F},       {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},    {SDL_SCANCODE_F8, 0x42},       {SDL_SCANCODE_F9, 0x43},
};

// Returns -1 for a key that is not special. The keypad's 5 with Num Lock on also gives -1.
int special_scan_code(SDL_Scancode scancode, Uint16 modifiers) {
    // The keypad's 5 is Clear only without Num Lock, as on a PC keyboard.
    if (scancode == SDL_SCANCODE_KP_5 && (modifiers & KMOD_NUM)) return -1;
    for (const SpecialKey& key : special_keys)
        if (key.scancode == scancode) return key.scan_code;
    return -1;
}

// Bytes a key types that SDL's text events leave out: controls.
int control_byte(const SDL_Keysym& key) {
    // Ctrl with a letter gives 1 to 26, so Ctrl+C gives 'c' - 'a' + 1 = 3. Ctrl held together with
    // Alt gives no control byte, and other keys give -1.
    switch (key.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    }
    const bool control = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
    if (control && key.sym >= SDLK_a && key.sym <= SDLK_z) return key.sym - SDLK_a + 1;
    return -1;
}

// The keys of typed text: each character of the Latin-1 range as its byte,
// any other as '?', as a program of the Windows build reads them.
void queue_text(WindowState& state, const char* text) {
    // Decodes UTF-8 by hand: the lead byte is masked and each following continuation byte is
    // shifted in 6 bits at a time. For "é" (C3 A9), 0xC3 & 0x1F is 3 and (3 << 6) | 0x29 is 233,
    // which is typed as byte 233. For "€" (E2 82 AC) the result is 0x20AC, which is typed as '?'.
    // A sequence cut short ends at the first byte that is not a continuation byte. At most
    // SDL_TEXTINPUTEVENT_TEXT_SIZE characters are queued.
    int count = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p && count < SDL_TEXTINPUTEVENT_TEXT_SIZE) {
        unsigned code = *p;
        int extra = 0;
        if (code >= 0xF0) { code &= 0x07; extra = 3; }
        else if (code >= 0xE0) { code &= 0x0F; extra = 2; }
        else if (code >= 0xC0) { code &= 0x1F; extra = 1; }
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) code = (code << 6) | (*p & 0x3Fu);
        input_key_typed(state, code < 256 ? static_cast<int>(code) : '?');
        ++count;
    }
}

void release_everything(WindowPlatform& platform) {
    for (std::atomic<bool>& key : platform.keys_down) key.store(false);
    for (std::atomic<bool>& button : platform.buttons_down) button.store(false);
}

// Buttons held, as the event queue gives them: 1 left, 2 right, 4 middle.
int buttons_held(const WindowPlatform& platform) {
    // Sets one bit per held button. Left and middle held together give 1 | 4 = 5.
    int buttons = 0;
    for (int button = 0; button < mouse_button_count; ++button)
        if (platform.buttons_down[button].load()) buttons |= 1 << button;
    return buttons;
}

void record_mouse(WindowState& state, int kind, int x, int y) {
    const graphics_mouse_handler handler =
        input_mouse(state, kind, x, y, buttons_held(*state.platform));
    // The coordinates are narrowed to short before they are passed to the queued call.
    if (handler) queue_handler_call(handler, static_cast<short>(x), static_cast<short>(y));
}

// Button 0..2 (left, right, middle) of an SDL button, or -1.
int button_of(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    }
    return -1;
}

}  // namespace

// Returns -1 for keys outside this numbering. Special keys map to 256 plus their scan code, so F1
// gives 256 + 0x3B = 315. Clear and the keypad's 5 share the number 256 + 0x4C.
int key_number_of(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return GRAPHICS_KEY_ENTER;
    case SDL_SCANCODE_ESCAPE: return GRAPHICS_KEY_ESCAPE;
    case SDL_SCANCODE_SPACE: return GRAPHICS_KEY_SPACE;
    default: break;
    }
    for (const SpecialKey& key : special_keys)
        if (key.scancode == scancode) return 256 + key.scan_code;
    return -1;
}

// Accepts the same numbers key_number_of can produce, after folding a lowercase letter to its
// capital ('q' becomes 'Q'). A special number must also be below key_number_count. Any other value
// gives -1.
int known_key_number(int key) {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == GRAPHICS_KEY_ENTER ||
        key == GRAPHICS_KEY_ESCAPE || key == GRAPHICS_KEY_SPACE)
        return key;
    if (key > 256 && key < key_number_count)
        for (const SpecialKey& special : special_keys)
            if (256 + special.scan_code == key) return key;
    return -1;
}

void record_input_event(WindowState& state, const SDL_Event& event) {
    WindowPlatform& platform = *state.platform;
    switch (event.type) {
    case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        const int number = key_number_of(key.scancode);
        if (number >= 0) {
            // The key state is set on auto-repeats too, but only the first press is reported as a
            // change.
            platform.keys_down[number].store(true);
            if (!event.key.repeat) input_key_changed(state, number, true);
        }
        // A special key is typed as 256 plus its scan code, so read_key gives 0 and then the code.
        // Otherwise only control bytes are typed here; printable characters arrive through
        // SDL_TEXTINPUT.
        const int scan_code = special_scan_code(key.scancode, key.mod);
        if (scan_code >= 0) {
            input_key_typed(state, 256 + scan_code);
        } else {
            const int control = control_byte(key);
            if (control >= 0) input_key_typed(state, control);
        }
        return;
    }
    case SDL_KEYUP: {
        const int number = key_number_of(event.key.keysym.scancode);
        if (number >= 0) {
            platform.keys_down[number].store(false);
            // Every key-up is reported, since SDL gives no repeats on release.
            input_key_changed(state, number, false);
        }
        return;
    }
    case SDL_TEXTINPUT:
        queue_text(state, event.text.text);
        return;
    case SDL_MOUSEMOTION:
        record_mouse(state, MOUSE_MOVE, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = button_of(event.button.button);
        // Buttons other than left, right and middle are ignored.
        if (button < 0) return;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        platform.buttons_down[button].store(down);
        // Kinds run down, up, double click for each button in turn; the
        // second press of a double click is a double click instead of a
        // press, the third a press again.
        int kind = MOUSE_LEFT_DOWN + 3 * button;
        // For example, the right button's second press gives MOUSE_LEFT_DOWN + 3 + 2, and its
        // release gives MOUSE_LEFT_DOWN + 3 + 1.
        if (!down)
            kind += 1;
        else if (event.button.clicks >= 2 && event.button.clicks % 2 == 0)
            kind += 2;
        record_mouse(state, kind, event.button.x, event.button.y);
        return;
    }
    case SDL_MOUSEWHEEL: {
        int notches = event.wheel.y;
        // Flipped wheel values are negated, so the sign means the same direction whatever the
        // system setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        // The running total is kept alongside the single turn passed to the core.
        platform.wheel_notches.fetch_add(notches);
        input_wheel(state, notches);
        return;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Every key and button is let up before the core is told that focus was lost.
            release_everything(platform);
            input_focus(state, false);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            input_focus(state, true);
        }
        return;
    }
}
