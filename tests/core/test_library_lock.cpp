// The core's own library lock, as the memory backend uses it: calls from
// several threads at once stay whole, and the registry stays consistent.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "graphics.h"

namespace {

TEST(LibraryLock, ThreadsOpeningDrawingAndClosingKeepTheRegistryWhole) {
    const int base = open_window(32, 32, "base", 0, 0, false, false);
    ASSERT_GE(base, 0);
    std::atomic<int> bad_reads{0};
    std::atomic<int> opened{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                const int mine = open_window(16 + t, 16, "worker", 0, 0, false, false);
                if (mine < 0) continue;
                opened.fetch_add(1);
                // Another thread may make its own window (or the base one)
                // current meanwhile: each call is whole, so what it reads is
                // some open window's.
                set_current_window(mine);
                put_pixel(1, 1, 14);
                const int width = get_window_width();
                if (width < 16 || width > 32) bad_reads.fetch_add(1);
                set_active_page(round % 4);
                // Only the base window is made current before a window
                // closes, so the current window is always an open one.
                set_current_window(base);
                close_window(mine);
                if (is_window_open(mine)) bad_reads.fetch_add(1);
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(bad_reads.load(), 0);
    EXPECT_EQ(opened.load(), 800);
    EXPECT_TRUE(is_window_open(base));
    for (int n = base + 1; n <= base + 800; ++n) EXPECT_FALSE(is_window_open(n)) << n;
    close_window(base);
}

}  // namespace
