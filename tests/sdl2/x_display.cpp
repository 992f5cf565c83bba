/*
 * XDisplay holds one Xlib connection, opened at construction and closed at destruction. It reads
 * the server's view of the test windows: mapped top-level windows found by title or by exact place
 * and size, their client geometry in root coordinates, their _NET_WM_NAME title, their Motif
 * decoration hints and their pixels. It also acts on them as a user would, through exposure, a
 * WM_DELETE_WINDOW request, keyboard focus, keys typed with the xdotool command and synthetic
 * pointer motion. Windows map and repaint asynchronously, so lookups poll with eventually, which
 * retries a condition every 10 ms until a time limit. An error handler, installed once per
 * process, drops BadWindow and BadDrawable and passes any other error to the handler that was in
 * place before.
 */
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The handler in place before ours, which gets every other error; it stays null if ours was
// already the current one.
XErrorHandler earlier_handler = nullptr;

// The library's windows come and go while the tests look at the screen: a
// window gone between finding it and reading it is no error of the test.
int ignore_vanished_windows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    // Any other error goes to the earlier handler; with none recorded it is dropped and 0 is
    // returned.
    return earlier_handler ? earlier_handler(display, error) : 0;
}

}  // namespace

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr)) {
    // The static local installs the handler only when the first XDisplay is built, though several
    // exist (each test's, the snapshot one and the poster's); later constructions skip this line.
    static const XErrorHandler earlier = XSetErrorHandler(ignore_vanished_windows);
    // Recording ourselves as the earlier handler would make every other error call itself without
    // end.
    if (earlier != ignore_vanished_windows) earlier_handler = earlier;
}

XDisplay::~XDisplay() {
    if (display_) XCloseDisplay(display_);
}

namespace {

// Direct children of the root whose map state is IsViewable, which means mapped with every
// ancestor mapped; a failed tree query gives an empty list.
std::vector<Window> mapped_top_levels(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found.push_back(children[i]);
    }
    // XQueryTree allocates the list, which must be freed with XFree; it is null when the root has
    // no children.
    if (children) XFree(children);
    return found;
}

}  // namespace

// Polls for up to 5 s and returns 0 on time-out. When several mapped windows share the title, the
// last one in XQueryTree's bottom-to-top stacking order, so the topmost, wins.
unsigned long XDisplay::find_window(const std::string& wanted) {
    unsigned long result = 0;
    eventually(
        [&] {
            for (Window window : mapped_top_levels(display_))
                if (title(window) == wanted) result = window;
            return result != 0;
        },
        5000);
    return result;
}

// Position and size must match exactly. limit_ms lets a caller give up early; the closing test
// passes 200 ms to confirm that a window is gone.
unsigned long XDisplay::find_window_at(const ScreenRect& rect, int limit_ms) {
    unsigned long result = 0;
    eventually(
        [&] {
            for (Window window : mapped_top_levels(display_)) {
                const ScreenRect seen = geometry(window);
                if (seen.left == rect.left && seen.top == rect.top &&
                    seen.width == rect.width && seen.height == rect.height)
                    result = window;
            }
            return result != 0;
        },
        limit_ms);
    return result;
}

ScreenRect XDisplay::geometry(unsigned long window) {
    XWindowAttributes attributes;
    ScreenRect rect;
    // A vanished window fails the attributes query, and the rect comes back as it was initialised.
    if (!XGetWindowAttributes(display_, window, &attributes)) return rect;
    Window child = 0;
    // Translating the window's origin to the root gives the screen position of its client area,
    // whether or not a frame surrounds it.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &rect.left,
                          &rect.top, &child);
    rect.width = attributes.width;
    rect.height = attributes.height;
    return rect;
}

std::string XDisplay::title(unsigned long window) {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1024 32-bit units of the UTF-8 name; a window without the property gives an
    // empty string.
    std::string text;
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return text;
}

bool XDisplay::decorated(unsigned long window) {
    const Atom hints = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Decorated unless the Motif hints say otherwise. For example, flags 2 with decorations 0
    // gives false, and flags 0 gives true whatever the decorations field holds.
    bool result = true;
    if (XGetWindowProperty(display_, window, hints, 0, 5, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        // Xlib hands format-32 properties back as arrays of long, even where long is 64 bits,
        // hence this cast.
        const long* fields = reinterpret_cast<const long*>(data);
        // Flags bit 1: the decorations field counts; 0 there: none.
        if (count >= 3 && (fields[0] & 2) && fields[2] == 0) result = false;
        XFree(data);
    }
    return result;
}

std::vector<std::uint32_t> XDisplay::pixels(unsigned long window) {
    const ScreenRect rect = geometry(window);
    std::vector<std::uint32_t> out;
    // The whole client area as a ZPixmap, read row by row. Masking to 24 bits gives the 0x00RRGGBB
    // layout the pages are compared in; a failed read gives an empty vector.
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image) return out;
    out.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    XDestroyImage(image);
    return out;
}

void XDisplay::expose(unsigned long window) {
    // Width and height 0 mean the whole window. True makes the server send Expose events, so the
    // library repaints from its visual page; XSync waits until the server has handled the request.
    XClearArea(display_, window, 0, 0, 0, 0, True);
    XSync(display_, False);
}

void XDisplay::ask_to_close(unsigned long window) {
    // The client message a window manager sends for the close control. It is sent straight to the
    // window with no event mask, so only the window's owner receives it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

void XDisplay::focus(unsigned long window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
    // Polls until the server reports the window as focused, then goes on whether or not it did.
    eventually([&] {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display_, &focused, &revert);
        return focused == window;
    });
    // The library's thread reads the focus change before any key.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void XDisplay::send_character(unsigned long window, char character) {
    // Keys reach the window that has the keyboard focus: it takes it back
    // first when a window opened meanwhile has taken it. The key is typed
    // through the server as the user would type it (the library's thread
    // takes keys from no other source).
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(display_, &focused, &revert);
    if (focused != window) {
        XSetInputFocus(display_, window, RevertToParent, CurrentTime);
        XSync(display_, False);
    }
    // Latin-1 characters have keysyms equal to their code: 'a' (0x61) gives XK_a, named "a". The
    // unsigned char step keeps bytes above 127 from sign-extending. A character with no keysym
    // name is not sent.
    const char* name = XKeysymToString(static_cast<KeySym>(static_cast<unsigned char>(character)));
    if (name) xdotool(std::string("key --clearmodifiers ") + name);
}

void XDisplay::send_pointer_move(unsigned long window, int x, int y) {
    const ScreenRect client = geometry(window);
    XEvent event{};
    event.xmotion.type = MotionNotify;
    event.xmotion.display = display_;
    event.xmotion.window = window;
    event.xmotion.root = DefaultRootWindow(display_);
    event.xmotion.time = CurrentTime;
    event.xmotion.x = x;
    event.xmotion.y = y;
    // Root coordinates come from the window's screen position plus the window-relative x and y.
    event.xmotion.x_root = client.left + x;
    event.xmotion.y_root = client.top + y;
    event.xmotion.same_screen = True;
    // With propagate True the event goes to clients that selected PointerMotionMask on the window
    // or, failing that, on an ancestor.
    XSendEvent(display_, window, True, PointerMotionMask, &event);
    XSync(display_, False);
}

bool xdotool(const std::string& arguments) {
    // The arguments are pasted unquoted into a shell command and the output is discarded. The
    // result is true only on exit status 0, so a missing xdotool counts as a failure.
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

// The condition is tried before any sleep, so one that already holds costs no wait. After each
// failed try past the deadline the function returns false; a 200 ms limit allows about 20 tries.
bool eventually(const std::function<bool()>& condition, int limit_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
