// Lines, rectangles, bars and the viewport: the pixels they set, the areas
// they hand on for repainting and what reaches the screen.
#include <gtest/gtest.h>

#include <string>

#include "core/refresh.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

using pages::Color;
// Pixels are compared as the same numbers GetTextColor returns below, so red is the lowest byte:
// 0x8080FF is the light red of the bar and 0x00FFFF is drawing colour 14.
constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;

// A page coordinate, used to list the rectangle's four corners for checking.
struct Point {
    int x, y;
};

// Compares all four edges field by field, so that a failing EXPECT_TRUE can print the box with
// text_of.
bool same_box(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Only needs left, top, right and bottom members, so it prints both a Box and a Win32 RECT.
template <class Rect>
std::string text_of(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Each test opens its window through the fixture's open and reads the pages through state.
class Primitives : public pages::WindowTest {};

TEST_F(Primitives, FillBarLeavesItsRightColumnAndBottomRow) {
    open(40, 30);
    struct BarCase {
        int left, top, right, bottom;
    };
    // Right and bottom are exclusive: {0, 0, 9, 9} fills x 0 to 8, {5, 5, 5, 10} has no width and
    // fills nothing, and {30, 3, 31, 4} fills only the pixel (30, 3).
    const BarCase bars[] = {{0, 0, 9, 9}, {5, 5, 5, 10}, {12, 20, 15, 22}, {30, 3, 31, 4}};
    for (const BarCase& bar : bars) {
        SCOPED_TRACE(testing::Message() << "bar " << bar.left << "," << bar.top << " "
                                        << bar.right << "," << bar.bottom);
        // Repainting black before each bar keeps earlier bars out of the comparison.
        pages::paint_page(*state, 0, black);
        fill_bar(bar.left, bar.top, bar.right, bar.bottom);
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool filled = x >= bar.left && x < bar.right && y >= bar.top && y < bar.bottom;
                ASSERT_EQ(shot.at(x, y), filled ? white : black) << x << ", " << y;
            }
    }
}

TEST_F(Primitives, RectangleOutlineThroughItsCorners) {
    open(640, 480);
    set_draw_color(14);
    // Unlike fill_bar, the outline includes its right and bottom edges, so x runs from 10 to 629
    // inclusive.
    draw_rectangle(10, 30, 629, 450);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    for (Point corner : {Point{10, 30}, Point{629, 30}, Point{629, 450}, Point{10, 450}})
        EXPECT_EQ(shot.at(corner.x, corner.y), 0x00FFFFu) << corner.x << ", " << corner.y;
    for (int x = 10; x <= 629; ++x) {
        ASSERT_EQ(shot.at(x, 30), 0x00FFFFu) << x;
        ASSERT_EQ(shot.at(x, 450), 0x00FFFFu) << x;
    }
    for (int y = 30; y <= 450; ++y) {
        ASSERT_EQ(shot.at(10, y), 0x00FFFFu) << y;
        ASSERT_EQ(shot.at(629, y), 0x00FFFFu) << y;
    }
    // Not filled, and nothing outside.
    EXPECT_EQ(shot.at(11, 31), black);
    EXPECT_EQ(shot.at(320, 240), black);
    EXPECT_EQ(shot.at(9, 30), black);
    EXPECT_EQ(shot.at(630, 450), black);
    EXPECT_EQ(shot.at(629, 451), black);
}

TEST_F(Primitives, ViewportClipsOrLetsLinesRunOn) {
    open(320, 200);
    struct ClipCase {
        int clip;
        int last_lit_x;  // in row 50
    };
    // With clipping, the line along the viewport's top row stops before the viewport's right edge
    // at 200, so x 199 is the last lit pixel; without clipping it runs on to the page's last
    // column, 319.
    for (const ClipCase c : {ClipCase{1, 199}, ClipCase{0, 319}}) {
        SCOPED_TRACE(testing::Message() << "clip " << c.clip);
        pages::paint_page(*state, 0, black);
        set_viewport(100, 50, 200, 150, c.clip);
        EXPECT_EQ(state->viewport_left, 100);
        EXPECT_EQ(state->viewport_bottom, 150);
        EXPECT_EQ(state->viewport_clip, c.clip != 0);
        draw_line(0, 0, 1000, 0);
        // In viewport coordinates (-100, -50) is the page's corner (0, 0), and (50, 25) lies
        // halfway along it, so both pixels are lit only when nothing is clipped.
        draw_line(-100, -50, 0, 0);  // towards the page's top-left corner
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        for (int x = 0; x < 320; ++x) {
            const bool lit = x >= 100 && x <= c.last_lit_x;
            ASSERT_EQ(shot.at(x, 50), lit ? white : black) << "x " << x;
        }
        EXPECT_EQ(shot.at(0, 0), c.clip ? black : white);
        EXPECT_EQ(shot.at(50, 25), c.clip ? black : white);
        // Rows 49 and 51 stay dark, so the line along row 50 is one pixel thick.
        EXPECT_EQ(shot.at(100, 49), black);
        EXPECT_EQ(shot.at(100, 51), black);
    }
}

TEST_F(Primitives, ViewportIsTheSameOnEveryPage) {
    // The third argument asks for double buffering, so page_count pages are checked.
    open(64, 48, true);
    set_viewport(7, 9, 30, 40, 1);
#ifdef _WIN32
    {
        // The Windows build hands the viewport to each page's device context.
        const test::PagesHeld hold(*state);
        for (int page = 0; page < page_count; ++page) {
            HDC dc = test::page_dc(*state, page);
            POINT origin, position;
            GetViewportOrgEx(dc, &origin);
            GetCurrentPositionEx(dc, &position);
            EXPECT_EQ(origin.x, 7);
            EXPECT_EQ(origin.y, 9);
            EXPECT_EQ(position.x, 0);
            EXPECT_EQ(position.y, 0);
            RECT box;
            EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION) << "page " << page;
            // The clip box is in logical units: the viewport moved by its origin.
            EXPECT_TRUE(same_box(Box{box.left, box.top, box.right, box.bottom}, Box{0, 0, 23, 31}))
                << text_of(box) << " page " << page;
        }
    }
#endif
    // On every page a bar over everything covers the viewport and no more.
    for (int page = 0; page < page_count; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        pages::paint_page(*state, page, black);
        set_active_page(page);
        // After set_viewport the current position reads (0, 0) on every page.
        EXPECT_EQ(get_x(), 0);
        EXPECT_EQ(get_y(), 0);
        // A bar reaching far past the viewport on all sides shows that the clip holds at all four
        // edges.
        fill_bar(-100, -100, 100, 100);
        const pages::Snapshot shot = pages::page_snapshot(*state, page);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool inside = x >= 7 && x < 30 && y >= 9 && y < 40;
                ASSERT_EQ(shot.at(x, y), inside ? white : black) << x << ", " << y;
            }
    }
    // A viewport over the whole page without a clip; GetClipRgn returns 0 when a device context
    // has no clipping region at all.
    set_viewport(0, 0, 64, 48, 0);
#ifdef _WIN32
    {
        const test::PagesHeld hold(*state);
        for (int page = 0; page < page_count; ++page) {
            // GetClipRgn needs an existing region to copy into, so an empty one is made and
            // deleted afterwards.
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            EXPECT_EQ(GetClipRgn(test::page_dc(*state, page), region), 0) << "page " << page;
            DeleteObject(region);
        }
    }
#endif
    // Without a clip, the whole page is drawn on from its top-left corner.
    for (int page = 0; page < page_count; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        pages::paint_page(*state, page, black);
        set_active_page(page);
        fill_bar(-100, -100, 100, 100);
        const pages::Snapshot shot = pages::page_snapshot(*state, page);
        for (Color pixel : shot.pixels) ASSERT_EQ(pixel, white);
    }
}

TEST_F(Primitives, DrawLineKeepsTheCurrentPosition) {
    open(64, 48);
    set_viewport(10, 5, 60, 40, 0);
    // Neither line moves the current position, including one that starts left of the viewport.
    draw_line(3, 4, 30, 20);
    draw_line(-3, 4, 0, 2);
    EXPECT_EQ(get_x(), 0);
    EXPECT_EQ(get_y(), 0);
    move_to(17, 11);
    draw_line(1, 1, 2, 2);
    EXPECT_EQ(get_x(), 17);
    EXPECT_EQ(get_y(), 11);
#ifdef _WIN32
    // Nor the position of the page's device context.
    const test::PagesHeld hold(*state);
    HDC page = test::page_dc(*state, 0);
    draw_line(3, 4, 30, 20);
    POINT position;
    GetCurrentPositionEx(page, &position);
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);

    // The device context's position is set directly, so draw_line has to leave it where it was,
    // not just its own position.
    MoveToEx(page, 17, 11, nullptr);
    draw_line(1, 1, 2, 2);
    GetCurrentPositionEx(page, &position);
    EXPECT_EQ(position.x, 17);
    EXPECT_EQ(position.y, 11);
#endif
}

TEST_F(Primitives, ThickLinesCoverTheirWidth) {
    open(64, 64);
    // A thickness of 3 widens the vertical line at x 10 to x 9 through 11 and the horizontal line
    // at y 30 to y 29 through 31; the checks keep away from the line ends, so the shape of the
    // ends is not tested.
    set_line_style(0, 0, 3);
    draw_line(10, 10, 10, 50);
    draw_line(20, 30, 55, 30);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    for (int y = 15; y <= 45; ++y) {
        EXPECT_EQ(shot.at(8, y), black) << y;
        for (int x = 9; x <= 11; ++x) EXPECT_EQ(shot.at(x, y), white) << x << ", " << y;
        EXPECT_EQ(shot.at(12, y), black) << y;
    }
    for (int x = 25; x <= 50; ++x) {
        EXPECT_EQ(shot.at(x, 28), black) << x;
        for (int y = 29; y <= 31; ++y) EXPECT_EQ(shot.at(x, y), white) << x << ", " << y;
        EXPECT_EQ(shot.at(x, 32), black) << x;
    }
}

TEST_F(Primitives, TextColourReturnsToTheDrawingColourAfterABar) {
    open(64, 32);
    set_draw_color(14);
    // Style 1 and style 9 reach the bar through different brushes, and after either one the text
    // colour must be yellow again.
    for (int style : {1, 9}) {  // a solid brush and a one-bit pattern
        SCOPED_TRACE(testing::Message() << "style " << style);
        pages::paint_page(*state, 0, black);
        set_fill_style(style, 12);
        fill_bar(0, 0, 64, 8);
        EXPECT_EQ(pages::page_pixel(*state, 0, 0, 0), 0x8080FFu);  // the bar: light red
#ifdef _WIN32
        {
            const test::PagesHeld hold(*state);
            EXPECT_EQ(GetTextColor(test::page_dc(*state, 0)), 0x00FFFFu);
        }
#endif
        draw_text_at(2, 10, "WW");
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        int ink = 0;
        for (int y = 10; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                ink += shot.at(x, y) == 0x00FFFF;
                // No light-red ink below the bar shows that the text did not take the fill colour.
                ASSERT_NE(shot.at(x, y), 0x8080FFu) << x << ", " << y;
            }
        EXPECT_GT(ink, 0);
    }
}

TEST_F(Primitives, RefreshRegionAddsTheViewportOrigin) {
    for (bool double_buffer : {false, true}) {
        SCOPED_TRACE(testing::Message() << "double buffer " << double_buffer);
        open(320, 200, double_buffer);
        set_viewport(100, 50, 200, 150, 1);
        Box box{0, 0, 10, 10};
        // The box is given in viewport coordinates and comes back in page coordinates: {0, 0, 10,
        // 10} moved by the origin (100, 50) gives {100, 50, 110, 60}.
        refresh_region(*state, &box);
        EXPECT_TRUE(same_box(box, Box{100, 50, 110, 60})) << text_of(box);
        // Each pass opens its own window, so the window is closed before the next open.
        close_window(-2);
    }
}

// What a window shows after its repaints, compared with its visual page.
int differing_pixels(WindowState& state) {
    // Lets pending repaints reach the screen before the visual page and the screen are captured;
    // the loop assumes both snapshots have the same size.
    pages::settle(state);
    const pages::Snapshot page = pages::page_snapshot(state, state.visual_page);
    const pages::Snapshot screen = pages::screen_snapshot(state);
    int differing = 0;
    for (size_t i = 0; i < page.pixels.size(); ++i) differing += page.pixels[i] != screen.pixels[i];
    return differing;
}

TEST_F(Primitives, ScreenShowsTheVisualPageAfterDrawing) {
    open(200, 150);
    ASSERT_EQ(differing_pixels(*state), 0);
    // An offset viewport, a patterned fill, a styled line and lines leaving the viewport all have
    // to report the right areas for repainting, or the screen falls behind the page.
    set_viewport(20, 10, 180, 140, 0);
    set_draw_color(13);
    draw_rectangle(0, 0, 150, 120);
    set_fill_style(8, 11);
    fill_bar(10, 10, 60, 100);
    set_line_style(2, 0, 1);
    draw_line(-20, -10, 159, 129);
    draw_line(140, 5, 5, 115);
    EXPECT_EQ(differing_pixels(*state), 0);
}

TEST_F(Primitives, ReversedCornersReachTheScreen) {
    open(100, 80);
    ASSERT_EQ(differing_pixels(*state), 0);
    set_fill_style(1, 14);
    // Both shapes are given with their corners swapped, and they reach the screen only if their
    // repaint areas are still correct in that case.
    fill_bar(60, 40, 20, 10);
    draw_rectangle(90, 70, 70, 45);
    const pages::Snapshot page = pages::page_snapshot(*state, 0);
    // Guards against a check that passes with nothing drawn at all.
    ASSERT_NE(page.at(70, 45), black) << "the outline was not drawn at all";
    EXPECT_EQ(differing_pixels(*state), 0);
}

TEST_F(Primitives, NothingIsRepaintedFromAPageNotShown) {
    open(100, 80, true);
    // Double buffering draws on page 1, which is not the page being shown.
    ASSERT_EQ(state->active_page.load(), 1);
    pages::settle(*state);
    const pages::Snapshot before = pages::screen_snapshot(*state);

    set_fill_style(1, 12);
    fill_bar(0, 0, 100, 80);
    draw_line(0, 0, 99, 79);
    draw_rectangle(5, 5, 50, 50);
#ifdef _WIN32
    // Nothing waits in the Windows build's repaint queue.
    const bool queued = test::repaint_pending(*state);
    EXPECT_FALSE(queued);
#endif

    pages::settle(*state);
    // The drawing did land on page 1, so an unchanged screen is not the result of drawing nothing.
    EXPECT_EQ(pages::page_pixel(*state, 1, 70, 20), 0x8080FFu);
    const pages::Snapshot after = pages::screen_snapshot(*state);
    EXPECT_EQ(after.pixels, before.pixels);
    for (Color pixel : after.pixels) ASSERT_NE(pixel, 0x8080FFu);
}

}  // namespace
