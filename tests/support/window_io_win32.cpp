// The window seen from outside under Windows: GDI reads of the screen,
// window messages, and input through the X server behind Wine.
#include "support/window_io.h"

#include "support/test_support.h"

namespace pages {

namespace {

Snapshot from_gdi(const test::Snapshot& shot) {
    Snapshot out;
    out.width = shot.width;
    out.height = shot.height;
    out.pixels.assign(shot.pixels.begin(), shot.pixels.end());  // COLORREF packs alike
    return out;
}

}  // namespace

// Reads the client area through the window's handle at the record's own width and height, so the
// result has the same size as a page snapshot of that window and the two can be compared directly.
Snapshot screen_snapshot(WindowState& state) {
    return from_gdi(test::screen_snapshot(window_handle(state), state.width, state.height));
}

// The null rectangle marks the whole client area and FALSE leaves the background unerased, so the
// next paint copies the shown page over everything; InvalidateRect only marks the area, which is
// why the paint may still be pending on return.
void repaint_window(WindowState& state) { InvalidateRect(window_handle(state), nullptr, FALSE); }

void settle(WindowState& state) { test::settle(state); }

// Settling first keeps a screen that still lags behind the drawing from reading as a mismatch;
// comparing the vectors compares their sizes too.
void expect_screen_shows_page(WindowState& state, int page) {
    test::settle(state);
    const Snapshot screen = screen_snapshot(state);
    const Snapshot shown = page_snapshot(state, page);
    EXPECT_EQ(screen.pixels, shown.pixels);
}

void focus_window(WindowState& state) { test::focus_window(window_handle(state)); }

void xdotool(const std::string& arguments) { test::xdotool(arguments); }

void type_keys(WindowState& state, const std::string& keys) { test::type_keys(window_handle(state), keys); }

// xdotool moves the pointer in screen coordinates, so the client point is converted first; --sync
// makes xdotool wait until the pointer has actually moved.
void move_pointer_to(WindowState& state, int x, int y) {
    POINT point{x, y};
    ASSERT_TRUE(ClientToScreen(window_handle(state), &point));
    test::xdotool("mousemove --sync " + std::to_string(point.x) + " " + std::to_string(point.y));
}

void click_at(WindowState& state, int x, int y, int button) { test::click_at(window_handle(state), x, y, button); }

// SendMessageA returns only after the window procedure has handled WM_SYSCOMMAND with SC_CLOSE.
void click_close_control(WindowState& state) { SendMessageA(window_handle(state), WM_SYSCOMMAND, SC_CLOSE, 0); }

// The unsigned char cast keeps bytes above 127 from sign-extending into a huge character code; an
// lParam of 1 is a repeat count of one.
void post_character(WindowState& state, char character) {
    PostMessageA(window_handle(state), WM_CHAR, static_cast<unsigned char>(character), 1);
}

// x goes in the low word and y in the high word, as WM_MOUSEMOVE expects; masking x keeps a
// negative x from spilling into y's half. For (3, 5) the value is 0x00050003, and a wParam of 0
// means no button or key is held.
void post_pointer_move(WindowState& state, int x, int y) {
    const LPARAM position = static_cast<LPARAM>((static_cast<DWORD>(y) << 16) | static_cast<DWORD>(x & 0xFFFF));
    PostMessageA(window_handle(state), WM_MOUSEMOVE, 0, position);
}

}  // namespace pages
