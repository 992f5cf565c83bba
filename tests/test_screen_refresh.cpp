// Drawing reaches the screen: gathered repaints are flushed within a frame,
// also after a burst of thousands of calls, and the window then shows exactly
// the visual page.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>

#include "graphics.h"
#include "core/refresh.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

TEST(FrameWait, MillisecondsLeftOfTheFrameRoundedUp) {
    struct Case {
        double elapsed_ms;
        unsigned expected;
    };
    const Case cases[] = {
        {0.0, 10}, {0.2, 10}, {3.0, 7}, {9.01, 1}, {9.99, 1},
        {10.0, 0}, {250.0, 0},
        {-1.0, 0},  // a clock that went backwards must not stall the flush
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame_wait_ms(c.elapsed_ms, 10), c.expected) << c.elapsed_ms;
}

TEST(OrderedUnion, CoversBothRectanglesWhateverTheOrderOfTheirCorners) {
    struct Case {
        Box a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 30}, {0, 0, 20, 30}},
        {{10, 10, 0, 0}, {30, 5, 20, 6}, {0, 0, 30, 10}},
        {{-5, 8, 3, 2}, {1, 1, 2, 2}, {-5, 1, 3, 8}},
    };
    for (const Case& c : cases) {
        const Box u = ordered_union(c.a, c.b);
        EXPECT_EQ(u.left, c.expected.left);
        EXPECT_EQ(u.top, c.expected.top);
        EXPECT_EQ(u.right, c.expected.right);
        EXPECT_EQ(u.bottom, c.expected.bottom);
    }
}

namespace {

constexpr int width = 200;
constexpr int height = 150;
constexpr double frame_ms = 20.0;

using pages::Color;

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Client pixel (x, y) as the screen shows it.
Color screen_pixel(WindowState& state, int x, int y) {
#ifdef _WIN32
    return test::screen_pixel(window_handle(state), x, y);  // one pixel, not the whole window
#else
    return pages::screen_snapshot(state).at(x, y);
#endif
}

// Milliseconds from `start` until the client pixel (x, y) shows `color`, or a
// negative value when it has not within a second.
double until_shown(WindowState& state, int x, int y, Color color, double start) {
    for (;;) {
        const double now = now_ms();
        if (screen_pixel(state, x, y) == color) return now - start;
        if (now - start > 1000.0) return -1.0;
        std::this_thread::yield();
    }
}

class ScreenRefresh : public pages::WindowTest {
protected:
    void SetUp() override {
        open(width, height);
        pages::settle(*state);
    }

    // Number of client pixels that differ from the visual page.
    long differences() {
        const pages::Snapshot shown = pages::screen_snapshot(*state);
        const pages::Snapshot page = pages::page_snapshot(*state, state->visual_page.load());
        long count = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) count += shown.pixels[i] != page.pixels[i];
        return count;
    }
};

// A burst of lines, outlines and bars of many colours and fill styles over the
// whole window, ending with a bar of `last_color` under (190, 140).
void draw_burst(int calls, int last_color) {
    for (int i = 0; i < calls; ++i) {
        const int x = (i * 37) % (width - 20), y = (i * 53) % (height - 20);
        switch (i % 4) {
        case 0: set_draw_color(i % 16); break;
        case 1: draw_line(x, y, x + 25, y + 15); break;
        case 2: set_fill_style(i % 12, (i * 0x030507) & 0xFFFFFF); break;
        default:
            fill_bar(x, y, x + 15, y + 12);
            draw_rectangle(x + 2, y + 2, x + 18, y + 9);
        }
    }
    set_fill_style(1, last_color);
    fill_bar(185, 135, 195, 145);
}

}  // namespace

TEST_F(ScreenRefresh, BurstReachesTheScreenWithinAFrameAndThenEqualsTheVisualPage) {
    // Timing is judged on the best of three bursts, so that one scheduling
    // hiccup of a loaded machine does not decide it; a lost rectangle would
    // show in every burst.
    const Color last[3] = {pages::rgb(255, 0, 0), pages::rgb(0, 0, 255), pages::rgb(0, 255, 0)};
    double best_ms = 1e9;
    long best_differences = -1;
    for (const Color color : last) {
        draw_burst(4000, static_cast<int>(color));
        const double start = now_ms();
        const double shown = until_shown(*state, 190, 140, color, start);
        ASSERT_GE(shown, 0.0) << "the burst's last bar never reached the screen";
        const double left = frame_ms - (now_ms() - start);
        if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(left) + 1));
        const long differing = differences();
        if (shown < best_ms) {
            best_ms = shown;
            best_differences = differing;
        }
        pages::settle(*state);
        EXPECT_EQ(differences(), 0) << "pixels that never reached the screen";
    }
    EXPECT_LE(best_ms, frame_ms);
    EXPECT_EQ(best_differences, 0) << "one frame after the burst";
}

TEST_F(ScreenRefresh, ChangeRightAfterAPaintWaitsForTheFrameOnly) {
    double best_ms = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
        set_fill_style(1, 0x00FFFF);
        fill_bar(20, 20, 40, 40);
        ASSERT_GE(until_shown(*state, 30, 30, pages::rgb(255, 255, 0), now_ms()), 0.0);
        // Straight after that paint: this repaint is deferred by the pacing.
        set_fill_style(1, 0xFF00FF);
        fill_bar(20, 20, 40, 40);
        const double shown = until_shown(*state, 30, 30, pages::rgb(255, 0, 255), now_ms());
        ASSERT_GE(shown, 0.0) << "a deferred repaint never came";
        best_ms = std::min(best_ms, shown);
    }
    EXPECT_LE(best_ms, frame_ms);
}

TEST_F(ScreenRefresh, MovedViewportRefreshesTheConvertedArea) {
    set_viewport(50, 40, 150, 120, 0);
    set_fill_style(1, 0x0000FF);
    fill_bar(0, 0, 10, 10);
    EXPECT_GE(until_shown(*state, 55, 45, pages::rgb(255, 0, 0), now_ms()), 0.0);
    pages::settle(*state);
    EXPECT_EQ(differences(), 0);
}

TEST_F(ScreenRefresh, DrawingOnAHiddenPageQueuesNoRepaint) {
    state->active_page = 1;
    const Color before = screen_pixel(*state, 30, 30);
    set_fill_style(1, 0x00FF00);
    fill_bar(0, 0, width, height);
    draw_line(0, 0, width, height);
    draw_text_at(10, 10, "hidden");
#ifdef _WIN32
    // Nothing waits in the Windows build's repaint queue.
    const bool queued = test::repaint_pending(*state);
    EXPECT_FALSE(queued);
#endif
    pages::settle(*state);
    EXPECT_EQ(screen_pixel(*state, 30, 30), before);
    EXPECT_EQ(pages::page_pixel(*state, 1, 30, 30), pages::rgb(0, 255, 0));
    state->active_page = 0;
}
