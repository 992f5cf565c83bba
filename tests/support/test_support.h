// The Windows-only helpers of the tests: window records by handle, pages
// read through GDI device contexts, the screen through window handles,
// window messages, child processes and real input through the X server
// behind Wine. The tests that run on both builds use page_access.h and
// window_io.h instead (window_io_win32.cpp builds on these).
#ifndef TESTS_SUPPORT_TEST_SUPPORT_H
#define TESTS_SUPPORT_TEST_SUPPORT_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/library_state.h"
#include "graphics.h"
#include "backends/win32/drawing_objects.h"
#include "backends/win32/platform_window.h"

// The library's registry and palette, by the names the tests use.
// The registry keeps opaque handles; on this backend they are HWNDs.
struct RegistryHandles {
    HWND operator[](int number) const {
        return static_cast<HWND>(library.window_handles[static_cast<std::size_t>(number)]);
    }
};
inline constexpr RegistryHandles window_handles{};
inline int& window_count = library.window_count;
inline int& current_window = library.current_window;
inline Rgb (&palette)[16] = library.palette;

namespace test {

// Record of an open window by number.
WindowState& state_of(int number);

// ---- White-box probes: the one place tests reach a window's internals ------

// The platform part of a window: pages, page lock, repaint queue, input.
inline WindowPlatform& platform(WindowState& state) { return *state.platform; }
inline PageLock& page_lock(WindowState& state) { return state.platform->page_lock; }

// A page's DC as a drawing call on that page finds it: brought up to the
// record's drawing state first. Hold the pages (PagesHeld) around its use.
HDC page_dc(WindowState& state, int page);

// A page's DC as it is, with whatever state it last had applied.
inline HDC raw_page_dc(WindowState& state, int page) { return state.platform->page_dc[page]; }

// Brings every page up to the drawing state, as drawing on each would.
void bring_all_pages_up_to_date(WindowState& state);

// True when a repaint is waiting: an area gathered or a flush queued.
bool repaint_pending(WindowState& state);

// Marks a flush as queued (so that nothing posts one) or clears the mark.
void set_flush_queued(WindowState& state, bool queued);

// The gathered area, in client coordinates; false when none is gathered.
bool pending_area(WindowState& state, RECT& area);

// Makes `page` the active page, as the page-flipping call will.
void set_active_page(WindowState& state, int page);

// A window opened for a test, and every window closed after it.
class WindowTest : public ::testing::Test {
protected:
    // Opens a titled window of width x height at (0, 0); fails the test when
    // it does not open.
    WindowState& open(int width, int height, bool double_buffer = false,
                      const char* title = "test");
    void TearDown() override { close_window(-2); }

    int number = -1;
    WindowState* state = nullptr;
};

// Polls `condition` every millisecond until it holds or timeout_ms pass.
bool wait_until(const std::function<bool()>& condition, DWORD timeout_ms = 5000);

// Waits until everything drawn into the window has been painted to the screen.
void settle(WindowState& state);

// Settles, then checks that the client area shows `page` pixel for pixel.
void expect_screen_shows_page(WindowState& state, int page);

// Pixel of a page, read under the page lock, in page (device) coordinates.
COLORREF page_pixel(WindowState& state, int page, int x, int y);

// Pixels of a page rectangle, rows top to bottom, in page coordinates.
std::vector<COLORREF> page_pixels(WindowState& state, int page, const RECT& area);

// Pixel of a window's client area as it is on the screen.
COLORREF screen_pixel(HWND window, int x, int y);
std::vector<COLORREF> screen_pixels(HWND window, const RECT& area);

// Fills a whole page with one colour, under the page lock.
void paint_page(WindowState& state, int page, COLORREF color);

// Fills a whole page, whatever its viewport origin and clip, with a pattern
// in which neighbouring pixels differ in every channel; `seed` shifts it.
void paint_test_pattern(WindowState& state, int page, int seed);

// A folder of its own under the test program's folder, emptied when made and
// removed with its files at the end of the scope.
class Folder {
public:
    explicit Folder(const std::string& name);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
    std::vector<std::string> files() const;  // names of what it holds
private:
    void clear();
    std::string path_;
};

// The bytes of a file; empty when it cannot be read.
std::vector<unsigned char> file_contents(const std::string& name);

// Folder of this test program, ending in a backslash.
std::string program_folder();

// A child process started from the test folder; its exit status on wait.
class Child {
public:
    explicit Child(const std::string& command_line);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool started() const { return started_; }
    DWORD id() const { return id_; }
    DWORD error() const { return error_; }  // why it did not start
    // Exit status, or -1 when it has not ended within timeout_ms.
    long wait(DWORD timeout_ms);
    bool running();
private:
    bool started_ = false;
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    DWORD error_ = 0;
};

// Top-level window of class `class_name` (and `title` when given) that belongs
// to process `process_id`; waits for it up to timeout_ms.
HWND find_process_window(DWORD process_id, const char* class_name, const char* title,
                         DWORD timeout_ms = 10000);

// Like find_process_window, but also finds the window while it is still
// hidden, as soon as it has been created.
HWND find_created_window(DWORD process_id, const char* class_name, const char* title,
                         DWORD timeout_ms = 10000);

// Runs a Linux program (an absolute path and its arguments) and waits for it.
void run_host_program(const std::string& command_line, DWORD timeout_ms = 10000);

// Focuses the window's X window and makes it the foreground window.
void focus_window(HWND window);

// Runs xdotool with `arguments` (X input through the X server) and waits.
void xdotool(const std::string& arguments);

// Moves the pointer to client point (x, y) of `window` and clicks X button
// `button` (1 left, 2 middle, 3 right, 4 and 5 the wheel up and down).
void click_at(HWND window, int x, int y, int button);

// Focuses the window's X window and types `keys` (xdotool key names).
void type_keys(HWND window, const std::string& keys);

// Holds a window's page lock for a scope. The window thread paints from the
// pages, and a device context that one thread is using fails for any other
// thread meanwhile, so a test reads page state (objects, colours, origin)
// only while holding it. Never settle() while holding it: the paint waits.
class PagesHeld {
public:
    explicit PagesHeld(WindowState& state) : state_(state) { page_lock(state_).acquire(INFINITE); }
    ~PagesHeld() { page_lock(state_).release(); }
    PagesHeld(const PagesHeld&) = delete;
    PagesHeld& operator=(const PagesHeld&) = delete;
private:
    WindowState& state_;
};

// A whole page or client area copied into memory at once (GetPixel per pixel
// is slow for full-window checks). Pixels are COLORREFs, rows top to bottom,
// in device coordinates.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Snapshot page_snapshot(WindowState& state, int page);
Snapshot screen_snapshot(HWND window, int width, int height);

// The pen selected into a device context, as the platform reports it.
struct PenInfo {
    HGDIOBJ handle = nullptr;
    DWORD style = 0;
    DWORD width = 0;
    COLORREF color = 0;
    std::vector<DWORD> dashes;
};
PenInfo selected_pen(HDC dc);

}  // namespace test

#endif
