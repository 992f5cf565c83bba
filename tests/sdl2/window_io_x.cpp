// The window seen from outside on the X server: its pixels on the screen,
// and the user's keys, clicks and close requests sent through the server.
#include "support/window_io.h"

#include <mutex>
#include <stdexcept>

#include "x_display.h"

namespace pages {

namespace {

XDisplay& display() {
    static XDisplay x;
    return x;
}

// The X window of a library window, found by its title (the tests' windows
// have titles of their own).
unsigned long x_window(WindowState& state) {
    const unsigned long window = display().open() ? display().find_window(state.title) : 0;
    if (!window) throw std::runtime_error("no X window titled " + state.title);
    return window;
}

// The posting calls come from any thread: they have a connection of their
// own, one caller at a time. The window is looked up by title each time:
// a test may open another window of the same title after closing one.
struct Poster {
    std::mutex mutex;
    XDisplay x;

    unsigned long window_of(WindowState& state) {
        const unsigned long window = x.open() ? x.find_window(state.title) : 0;
        if (!window) throw std::runtime_error("no X window titled " + state.title);
        return window;
    }
};

Poster& poster() {
    static Poster p;
    return p;
}

}  // namespace

Snapshot screen_snapshot(WindowState& state) {
    const std::vector<std::uint32_t> pixels = display().pixels(x_window(state));
    Snapshot shot;
    shot.width = state.width;
    shot.height = state.height;
    for (const std::uint32_t pixel : pixels)
        shot.pixels.push_back(rgb(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                                  static_cast<int>(pixel & 0xFF)));
    return shot;
}

void repaint_window(WindowState& state) { display().expose(x_window(state)); }

void settle(WindowState& state) {
    eventually([&] { return screen_snapshot(state).pixels == page_snapshot(state, state.visual_page).pixels; },
               2000);
}

void expect_screen_shows_page(WindowState& state, int page) {
    Snapshot screen, shown;
    eventually(
        [&] {
            screen = screen_snapshot(state);
            shown = page_snapshot(state, page);
            return screen.pixels == shown.pixels;
        },
        2000);
    EXPECT_EQ(screen.pixels, shown.pixels);
}

void focus_window(WindowState& state) { display().focus(x_window(state)); }

void xdotool(const std::string& arguments) { EXPECT_TRUE(::xdotool(arguments)) << arguments; }

void type_keys(WindowState& state, const std::string& keys) {
    display().focus(x_window(state));
    xdotool("key --clearmodifiers --delay 20 " + keys);
}

void move_pointer_to(WindowState& state, int x, int y) {
    const ScreenRect client = display().geometry(x_window(state));
    xdotool("mousemove --sync " + std::to_string(client.left + x) + " " + std::to_string(client.top + y));
}

void click_at(WindowState& state, int x, int y, int button) {
    move_pointer_to(state, x, y);
    xdotool("click " + std::to_string(button));
}

void click_close_control(WindowState& state) {
    display().ask_to_close(x_window(state));
    // The request reaches the window's event thread through the server.
    EXPECT_TRUE(eventually([&] { return state.close_requested.load(); }))
        << "the window did not take the close request";
}

void post_character(WindowState& state, char character) {
    Poster& p = poster();
    const std::lock_guard<std::mutex> lock(p.mutex);
    p.x.send_character(p.window_of(state), character);
}

void post_pointer_move(WindowState& state, int x, int y) {
    Poster& p = poster();
    const std::lock_guard<std::mutex> lock(p.mutex);
    p.x.send_pointer_move(p.window_of(state), x, y);
}

}  // namespace pages
