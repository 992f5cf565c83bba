// A window whose pages cannot be had: open_window returns -1, the error box
// says that there is not enough memory for the pages (and of which size),
// the current window gets GRAPHICS_ERROR_PAGE_MEMORY, and the library goes
// on. The pages are refused by the core's page memory limit, the one
// allocation limit the core applies.
#include <gtest/gtest.h>

#include <cstdint>

#include "backends/memory/memory_backend.h"
#include "graphics.h"

namespace {

constexpr std::size_t page_bytes(int width, int height) {
    return std::size_t{4} * 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

class PagesNotHad : public ::testing::Test {
protected:
    void TearDown() override {
        set_page_memory_limit(SIZE_MAX);
        close_window(-2);
    }
};

TEST_F(PagesNotHad, OpenFailsWithTheBoxAndTheCodeOnTheCurrentWindow) {
    const int current = open_window(20, 20, "current", 0, 0, false, false);
    ASSERT_GE(current, 0);
    set_page_memory_limit(page_bytes(100, 100));
    const struct {
        int width, height;
        bool opens;
    } sizes[] = {{100, 100, true}, {101, 100, false}, {100, 101, false}, {4000, 4000, false},
                 {1, 1, true}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        set_current_window(current);
        get_error_code();
        const int window = open_window(size.width, size.height, "pages", 0, 0, false, false);
        set_current_window(current);
        if (size.opens) {
            EXPECT_GE(window, 0);
            EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_NONE);
            if (window >= 0) close_window(window);
            continue;
        }
        EXPECT_EQ(window, -1);
        EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_PAGE_MEMORY);
        EXPECT_EQ(memory_last_error_box(),
                  "Not enough memory for the pages of a " + std::to_string(size.width) + " x " +
                      std::to_string(size.height) + " window.");
    }
    EXPECT_STREQ(get_error_message(GRAPHICS_ERROR_PAGE_MEMORY),
                 "Not enough memory for the window's pages");
    // Without the limit the same size opens and draws.
    set_page_memory_limit(SIZE_MAX);
    const int window = open_window(101, 100, "pages", 0, 0, false, false);
    ASSERT_GE(window, 0);
    put_pixel(100, 99, 14);
    EXPECT_EQ(get_pixel(100, 99), 14);
}

TEST_F(PagesNotHad, WithNoCurrentWindowOnlyTheBoxTells) {
    set_page_memory_limit(page_bytes(10, 10));
    EXPECT_EQ(open_window(64, 48, "pages", 0, 0, false, false), -1);
    EXPECT_EQ(memory_last_error_box(), "Not enough memory for the pages of a 64 x 48 window.");
    // The next window that fits opens.
    EXPECT_GE(open_window(10, 10, "pages", 0, 0, false, false), 0);
}

}  // namespace
