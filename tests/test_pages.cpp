// Page flipping: the window shows exactly the page chosen, drawing on a hidden
// page stays off the screen until it is shown, automatic refresh can be held
// back, the clearing calls fill what they say, and bad page numbers are
// reported.
#include <gtest/gtest.h>

#include <climits>

#include "core/pages.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

constexpr int width = 160;
constexpr int height = 120;
constexpr pages::Color white = pages::rgb(255, 255, 255);

// Pixels in which two snapshots differ.
int differences(const pages::Snapshot& a, const pages::Snapshot& b) {
    int count = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        count += a.pixels[i] != b.pixels[i];
    return count;
}

pages::Snapshot screen_now(WindowState& state) {
    return pages::screen_snapshot(state);
}

class Pages : public pages::WindowTest {};

TEST_F(Pages, EachFlipShowsExactlyTheChosenPageBeforeItReturns) {
    WindowState& window = open(width, height, true);
    EXPECT_EQ(get_window_width(), width);
    EXPECT_EQ(get_window_height(), height);
    // Four unlike pages: a colour each and a bar at a place of its own.
    const pages::Color colours[page_count] = {pages::rgb(200, 0, 0), pages::rgb(0, 160, 0), pages::rgb(0, 0, 220),
                                          pages::rgb(90, 90, 90)};
    for (int page = 0; page < page_count; ++page) {
        pages::paint_page(window, page, colours[page]);
        set_active_page(page);
        set_fill_style(1, 14);
        fill_bar(10 + 30 * page, 20, 30 + 30 * page, 90);
    }
    for (int page : {1, 3, 0, 2, 1}) {
        SCOPED_TRACE(testing::Message() << "visual page " << page);
        set_visual_page(page);
        EXPECT_EQ(get_visual_page(), page);
        // No settling: the flip has copied the page before it returned.
        EXPECT_EQ(differences(screen_now(window), pages::page_snapshot(window, page)), 0);
        // And the window's own painting goes on showing that page.
        pages::repaint_window(window);
        pages::expect_screen_shows_page(window, page);
    }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(Pages, DrawingOnAHiddenPageNeverReachesTheScreenBeforeTheFlip) {
    WindowState& window = open(width, height, true);
    ASSERT_EQ(get_active_page(), 1);  // a double-buffered window draws out of sight
    ASSERT_EQ(get_visual_page(), 0);
    pages::paint_page(window, 0, white);
    pages::repaint_window(window);
    pages::settle(window);
    const pages::Snapshot shown = screen_now(window);

    // Every kind of drawing call: a bar, a line, text (which repaints the
    // whole page when it is shown) and a clear.
    set_background_color(0x00402010);
    clear_page();
    set_fill_style(1, 12);
    fill_bar(10, 10, 100, 80);
    draw_line(0, 0, width - 1, height - 1);
    draw_text_at(20, 90, "hidden");
    pages::settle(window);
    EXPECT_EQ(differences(screen_now(window), shown), 0) << "the hidden page reached the screen";

    set_visual_page(1);
    EXPECT_EQ(differences(screen_now(window), pages::page_snapshot(window, 1)), 0);
    EXPECT_GT(differences(screen_now(window), shown), 0);
}

TEST_F(Pages, WithAutomaticRefreshOffTheShownPageReachesTheScreenOnlyWhenAsked) {
    WindowState& window = open(width, height);
    pages::paint_page(window, 0, white);
    pages::repaint_window(window);
    pages::settle(window);
    const pages::Snapshot before = screen_now(window);

    set_auto_refresh(false);
    set_fill_style(1, 9);
    fill_bar(10, 10, 60, 60);
    draw_text_at(70, 20, "batched");
    pages::settle(window);
    EXPECT_EQ(differences(screen_now(window), before), 0) << "drawing reached the screen";
    refresh_window();
    EXPECT_EQ(differences(screen_now(window), pages::page_snapshot(window, 0)), 0);

    // Turning it on again shows what was drawn meanwhile.
    fill_bar(100, 70, 150, 110);
    pages::settle(window);
    EXPECT_NE(screen_now(window).at(120, 90), pages::page_pixel(window, 0, 120, 90));
    set_auto_refresh(true);
    EXPECT_EQ(differences(screen_now(window), pages::page_snapshot(window, 0)), 0);
}

struct ClearCase {
    const char* name;
    bool whole_page;  // clear_page, else clear_viewport
    Box viewport;
    int clip;
    Box cleared;      // page pixels that take the background colour
};

TEST_F(Pages, ClearsFillTheirAreaWithTheBackgroundColourAndKeepTheViewport) {
    const ClearCase cases[] = {
        {"page, clipping viewport", true, {20, 10, 100, 70}, 1, {0, 0, width, height}},
        {"page, open viewport", true, {20, 10, 100, 70}, 0, {0, 0, width, height}},
        {"viewport that clips", false, {20, 10, 100, 70}, 1, {20, 10, 100, 70}},
        {"viewport that does not clip", false, {20, 10, 100, 70}, 0, {20, 10, 100, 70}},
        {"viewport partly off the page", false, {120, 90, 400, 300}, 1, {120, 90, width, height}},
    };
    const Rgb background = 0x00336699;
    const Rgb mark = 0x0000FF00;
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowState& window = open(width, height);
        pages::paint_page(window, 0, white);
        pages::repaint_window(window);
        pages::settle(window);
        set_viewport(c.viewport.left, c.viewport.top, c.viewport.right, c.viewport.bottom,
                     c.clip);
        set_background_color(static_cast<int>(background));
        if (c.whole_page) clear_page();
        else clear_viewport();

        const pages::Snapshot page = pages::page_snapshot(window, 0);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool inside = x >= c.cleared.left && x < c.cleared.right &&
                                    y >= c.cleared.top && y < c.cleared.bottom;
                wrong += page.at(x, y) != (inside ? background : white);
            }
        EXPECT_EQ(wrong, 0);

        // The page keeps its origin and clipping: a bar at the viewport's
        // (0, 0) lands at its corner, and with clipping nothing lands above
        // or left of it.
        set_fill_style(1, static_cast<int>(mark));
        fill_bar(-5, -5, 4, 4);
        EXPECT_EQ(pages::page_pixel(window, 0, c.viewport.left, c.viewport.top), mark);
        if (c.clip)
            EXPECT_NE(pages::page_pixel(window, 0, c.viewport.left - 1, c.viewport.top - 1), mark);
        // What the clear and the bar changed has reached the screen.
        pages::expect_screen_shows_page(window, 0);
        close_window(-2);
    }
}

TEST_F(Pages, BadPageNumbersChangeNothingAndAreReported) {
    WindowState& window = open(width, height, true);
    set_active_page(2);
    set_visual_page(3);
    ASSERT_EQ(get_error_code(), 0);
    for (int bad : {-1, 4, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(testing::Message() << "page " << bad);
        window.error_code = 0;
        set_active_page(bad);
        EXPECT_EQ(get_error_code(), -11);
        window.error_code = 0;
        set_visual_page(bad);
        EXPECT_EQ(get_error_code(), -11);
        EXPECT_EQ(get_active_page(), 2);
        EXPECT_EQ(get_visual_page(), 3);
    }
}

TEST(AreaOnPage, IsTheRectangleClampedToThePage) {
    struct Case {
        Box given;
        Box expected;
    } const cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{30, 40, 10, 20}, {10, 20, 30, 40}},     // corners in any order
        {{-10, -5, 50, 300}, {0, 0, 50, 100}},    // partly off
        {{0, 0, 200, 100}, {0, 0, 200, 100}},     // the whole page
    };
    for (const Case& c : cases) {
        const Box area = area_on_page(c.given.left, c.given.top, c.given.right, c.given.bottom,
                                      200, 100);
        EXPECT_EQ(area.left, c.expected.left);
        EXPECT_EQ(area.top, c.expected.top);
        EXPECT_EQ(area.right, c.expected.right);
        EXPECT_EQ(area.bottom, c.expected.bottom);
    }
    const Box off = area_on_page(300, 10, 400, 20, 200, 100);
    EXPECT_LE(off.right, off.left) << "a rectangle wholly off the page leaves nothing";
}

}  // namespace
