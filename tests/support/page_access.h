// Helpers for the tests that run on every build: windows opened through
// graphics.h, and pages read and painted through the core's page guard,
// which every backend supports. Nothing here calls the platform; the
// Windows-only helpers (window handles, messages, GDI reads of the pages
// and the screen, dialogs) are in test_support.h.
#ifndef TESTS_SUPPORT_PAGE_ACCESS_H
#define TESTS_SUPPORT_PAGE_ACCESS_H

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/window_state.h"

namespace pages {

// A colour as graphics.h packs it: 0x00BBGGRR.
using Color = std::uint32_t;
constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}

// Record of an open window by number; fails the test (by exception) when
// there is none.
WindowState& record_of(int number);

// A window opened for a test, and every window closed after it.
class WindowTest : public ::testing::Test {
protected:
    // Opens a window of width x height at (0, 0) and makes it current;
    // fails the test when it does not open. Without a title given, each
    // window gets one of its own ("test 1", "test 2", ...), by which the
    // tests find it on the screen.
    WindowState& open(int width, int height, bool double_buffer = false, const char* title = nullptr);
    void TearDown() override { close_window(-2); }

    int number = -1;
    WindowState* state = nullptr;
};

// A whole page copied at once, rows top to bottom, in page (device)
// coordinates whatever the viewport.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Page `page` (0..3) of the window, read under the page lock.
Snapshot page_snapshot(WindowState& state, int page);

// Pixel (x, y) of page `page`, in page coordinates, under the page lock.
Color page_pixel(WindowState& state, int page, int x, int y);

// Fills a whole page with one colour, whatever its viewport, under the
// page lock. The screen is not told: paint before drawing what is checked.
void paint_page(WindowState& state, int page, Color color);

// Fills a whole page, whatever its viewport, with a pattern in which
// neighbouring pixels differ in every channel; `seed` shifts it.
void paint_test_pattern(WindowState& state, int page, int seed);

// Polls `condition` every millisecond until it holds or timeout_ms pass.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 5000);

}  // namespace pages

#endif
