// The X server the SDL2 tests run on, seen as another client: finding the
// library's windows, their geometry, title and decorations, the pixels on
// the screen, and the user's input sent through the server (xdotool's
// XTEST requests) after the window has the keyboard focus.
#ifndef TESTS_SDL2_X_DISPLAY_H
#define TESTS_SDL2_X_DISPLAY_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool open() const { return display_ != nullptr; }

    // The mapped top-level window titled `title` (waiting up to 5 s for it to
    // be mapped), or 0.
    unsigned long find_window(const std::string& title);
    // The mapped top-level window whose client area is exactly `rect`
    // (waiting up to limit_ms for it), or 0.
    unsigned long find_window_at(const ScreenRect& rect, int limit_ms = 5000);

    // The client area on the screen.
    ScreenRect geometry(unsigned long window);
    std::string title(unsigned long window);
    // False when the window asks the window manager for no decorations.
    bool decorated(unsigned long window);

    // The window's pixels as the screen shows them, 0x00RRGGBB, rows top down.
    std::vector<std::uint32_t> pixels(unsigned long window);

    // Asks the window to paint itself whole, as when it is uncovered.
    void expose(unsigned long window);

    // What a window manager sends when the user clicks the close control.
    void ask_to_close(unsigned long window);

    // Gives the window the keyboard focus, as a click would with a window
    // manager, and waits for the server to have done it.
    void focus(unsigned long window);

    // Types `character` (printable) into the window, giving it the keyboard
    // focus first when it lacks it, or sends it a pointer move to (x, y) in
    // its client area; returns once the server has them.
    void send_character(unsigned long window, char character);
    void send_pointer_move(unsigned long window, int x, int y);

private:
    struct _XDisplay* display_ = nullptr;
};

// Runs xdotool with `arguments` on the tests' display; true when it succeeded.
bool xdotool(const std::string& arguments);

// True once `condition` holds, polling for up to `limit_ms`.
bool eventually(const std::function<bool()>& condition, int limit_ms = 3000);

#endif
