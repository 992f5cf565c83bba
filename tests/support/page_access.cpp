/*
 * Reaches a window's pages under the core's page lock. record_of looks up the window's record, and
 * held_page fetches a page from a held LockedPage. The snapshot, pixel and paint helpers convert
 * between page memory's 0x00RRGGBB and the public 0x00BBGGRR on every access, each taking the lock
 * for its own duration.
 */
#include "support/page_access.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/library_state.h"
#include "core/page_guard.h"

namespace pages {

namespace {

// Page memory holds 0x00RRGGBB; the public calls pack 0x00BBGGRR.
Color from_page(std::uint32_t pixel) {
    // Red and blue swap: the page value 0x010203 becomes rgb(1, 2, 3) = 0x030201, and to_page
    // reverses it.
    return rgb(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
               static_cast<int>(pixel & 0xFF));
}
std::uint32_t to_page(Color color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// Page `number` of the window, held for the guard's scope.
PageMemory held_page(const LockedPage& guard, int number) {
    // Throwing fails the test instead of touching pixels without the lock or through a null page.
    if (!guard.held()) throw std::runtime_error("the page lock was not had");
    const PageMemory memory = guard.page(number);
    if (!memory.pixels) throw std::runtime_error("the window has no such page");
    return memory;
}

}  // namespace

WindowState& record_of(int number) {
    // Negative numbers, numbers past the table and closed slots all throw.
    if (number < 0 || static_cast<std::size_t>(number) >= library.window_records.size() ||
        !library.window_records[static_cast<std::size_t>(number)])
        throw std::runtime_error("no open window of that number");
    return *library.window_records[static_cast<std::size_t>(number)];
}

WindowState& WindowTest::open(int width, int height, bool double_buffer, const char* title) {
    // The counter spans every test in the process, so no two windows opened without a title share
    // one.
    static int opened = 0;
    const std::string own_title = "test " + std::to_string(++opened);
    number = open_window(width, height, title ? title : own_title.c_str(), 0, 0, double_buffer, false);
    EXPECT_GE(number, 0);
    // The expectation records the failure, and the throw stops the test before the state is read.
    if (number < 0) throw std::runtime_error("window did not open");
    state = &record_of(number);
    return *state;
}

Snapshot page_snapshot(WindowState& state, int page) {
    const LockedPage guard(state);
    const PageMemory memory = held_page(guard, page);
    Snapshot shot;
    shot.width = memory.width;
    shot.height = memory.height;
    shot.pixels.reserve(static_cast<std::size_t>(memory.width) * memory.height);
    for (int y = 0; y < memory.height; ++y)
        for (int x = 0; x < memory.width; ++x)
            shot.pixels.push_back(from_page(memory.pixels[static_cast<std::size_t>(y) * memory.stride + x]));
    return shot;
}

Color page_pixel(WindowState& state, int page, int x, int y) {
    const LockedPage guard(state);
    const PageMemory memory = held_page(guard, page);
    if (x < 0 || y < 0 || x >= memory.width || y >= memory.height)
        throw std::out_of_range("pixel off the page");
    return from_page(memory.pixels[static_cast<std::size_t>(y) * memory.stride + x]);
}

void paint_page(WindowState& state, int page, Color color) {
    const LockedPage guard(state);
    const PageMemory memory = held_page(guard, page);
    for (int y = 0; y < memory.height; ++y)
        for (int x = 0; x < memory.width; ++x)
            memory.pixels[static_cast<std::size_t>(y) * memory.stride + x] = to_page(color);
}

void paint_test_pattern(WindowState& state, int page, int seed) {
    const LockedPage guard(state);
    const PageMemory memory = held_page(guard, page);
    for (int y = 0; y < memory.height; ++y)
        for (int x = 0; x < memory.width; ++x)
            memory.pixels[static_cast<std::size_t>(y) * memory.stride + x] =
                to_page(rgb((x * 7 + seed) & 0xFF, (y * 11 + seed * 3) & 0xFF, (x * 3 + y * 5 + seed) & 0xFF));
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // The condition is tried before the deadline, so it runs at least once even with a zero
        // timeout.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace pages
