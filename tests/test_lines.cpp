// Lines as they land on the page: the lit pixels of dash patterns, both end
// points, whole corners of thick outlines, what reaches the screen, and the
// time of lines reaching far beyond the page (in a child process).
#include <gtest/gtest.h>

#include <climits>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

constexpr pages::Color black = 0x000000;
constexpr pages::Color yellow = 0x00FFFF;

struct Point {
    int x, y;
};

class Lines : public pages::WindowTest {
protected:
    void SetUp() override {
        open(160, 120, false, "lines");
        set_draw_color(14);
    }
    bool lit(const pages::Snapshot& shot, int x, int y) { return shot.at(x, y) == yellow; }
};

// For a one-pixel line, the pattern's 1-bits are exactly the lit pixels,
// bit 0 at the first point, along either axis and in either direction, the
// end point included when its bit is set.
TEST_F(Lines, OnePixelPatternLightsExactlyItsBits) {
    const int patterns[] = {0x5555, 0xAAAA, 0xFFFF, 0x00FF, 0xFF00, 0x1C47, 0x8001, 0x0001};
    for (int pattern : patterns) {
        SCOPED_TRACE(testing::Message() << std::hex << "pattern 0x" << pattern);
        pages::paint_page(*state, 0, black);
        set_line_style(4, pattern, 1);
        draw_line(5, 10, 100, 10);    // 96 pixels: 6 whole cycles
        draw_line(100, 20, 5, 20);    // right to left
        draw_line(120, 5, 120, 100);  // downwards
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        for (int k = 0; k <= 95; ++k) {
            const bool want = (pattern >> (k % 16)) & 1;
            ASSERT_EQ(lit(shot, 5 + k, 10), want) << "step " << k << " rightwards";
            ASSERT_EQ(lit(shot, 100 - k, 20), want) << "step " << k << " leftwards";
            ASSERT_EQ(lit(shot, 120, 5 + k), want) << "step " << k << " downwards";
        }
        EXPECT_FALSE(lit(shot, 4, 10));
        EXPECT_FALSE(lit(shot, 101, 10));
    }
}

// Clipped at the page's edge, a dashed line keeps the lit state each of its
// visible pixels has in the whole line.
TEST_F(Lines, DashPhaseSurvivesClipping) {
    set_line_style(4, 0x0F37, 1);
    draw_line(-1003, 30, 150, 30);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    for (int x = 0; x <= 150; ++x)
        ASSERT_EQ(lit(shot, x, 30), static_cast<bool>((0x0F37 >> ((x + 1003) % 16)) & 1)) << x;
}

TEST_F(Lines, BothEndPointsAreLitInEveryThickness) {
    for (int thickness : {1, 2, 3, 5}) {
        for (int style : {0, 4}) {
            SCOPED_TRACE(testing::Message() << "thickness " << thickness << " style " << style);
            pages::paint_page(*state, 0, black);
            set_line_style(style, 0xFFFF, thickness);
            draw_line(20, 20, 70, 45);
            draw_line(90, 90, 90, 90);  // a point
            draw_line(130, 60, 110, 20);
            const pages::Snapshot shot = pages::page_snapshot(*state, 0);
            for (Point p : {Point{20, 20}, Point{70, 45}, Point{90, 90}, Point{130, 60},
                            Point{110, 20}})
                EXPECT_TRUE(lit(shot, p.x, p.y)) << p.x << ", " << p.y;
            if (thickness > 1) {  // a thick point is a square of the thickness
                int count = 0;
                for (int y = 80; y <= 100; ++y)
                    for (int x = 80; x <= 100; ++x) count += lit(shot, x, y);
                EXPECT_EQ(count, thickness * thickness);
            } else {
                EXPECT_FALSE(lit(shot, 91, 90));
                EXPECT_FALSE(lit(shot, 89, 90));
            }
        }
    }
}

// A thick outline is closed: every corner is a whole square, including the
// one where the outline starts and ends.
TEST_F(Lines, ThickRectangleHasWholeCorners) {
    for (int thickness : {3, 5, 9}) {
        SCOPED_TRACE(testing::Message() << "thickness " << thickness);
        pages::paint_page(*state, 0, black);
        set_line_style(0, 0, thickness);
        draw_rectangle(30, 25, 110, 90);
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        const int h = thickness / 2;
        for (Point corner : {Point{30, 25}, Point{110, 25}, Point{110, 90}, Point{30, 90}})
            for (int dy = -h; dy <= h; ++dy)
                for (int dx = -h; dx <= h; ++dx)
                    EXPECT_TRUE(lit(shot, corner.x + dx, corner.y + dy))
                        << "corner " << corner.x << ", " << corner.y << " +" << dx << ", " << dy;
        EXPECT_FALSE(lit(shot, 70, 57));  // hollow
    }
}

// Everything drawn reaches the screen within a frame: thick lines and
// outlines past their geometric box, and shapes reaching the end of the
// int range.
TEST_F(Lines, ThickAndHugeShapesReachTheScreen) {
    struct Case {
        const char* name;
        void (*draw)();
    };
    const Case cases[] = {
        {"15-pixel line", [] { set_line_style(0, 0, 15); draw_line(40, 30, 120, 30); }},
        {"thick dashed line", [] { set_line_style(2, 0, 9); draw_line(30, 100, 130, 60); }},
        {"thick rectangle", [] { set_line_style(0, 0, 11); draw_rectangle(30, 30, 130, 90); }},
        {"bar to INT_MAX", [] { set_fill_style(1, 12); fill_bar(10, 40, INT_MAX, 60); }},
        {"line to INT_MAX", [] { set_line_style(0, 0, 5); draw_line(20, 110, INT_MAX, 110); }},
        {"rectangle from INT_MIN", [] { set_line_style(0, 0, 3); draw_rectangle(INT_MIN, INT_MIN, 60, 70); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages::settle(*state);
        c.draw();
        pages::settle(*state);
        const pages::Snapshot page = pages::page_snapshot(*state, 0);
        const pages::Snapshot screen = pages::screen_snapshot(*state);
        int differing = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                if (page.at(x, y) != screen.at(x, y) && ++differing <= 3)
                    ADD_FAILURE() << "screen differs at " << x << ", " << y;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(Lines, ViewportOriginAndClipHoldForFarLines) {
    set_viewport(40, 30, 120, 90, 1);
    set_line_style(0, 0, 1);
    draw_line(INT_MIN, 10, INT_MAX, 10);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    for (int x = 0; x < 160; ++x) ASSERT_EQ(lit(shot, x, 40), x >= 40 && x < 120) << x;
    for (int y = 0; y < 120; ++y)
        if (y != 40) ASSERT_FALSE(lit(shot, 60, y)) << y;
}

TEST_F(Lines, DrawingPositionFollowsLineToAndNotDrawLine) {
    move_to(10, 20);
    EXPECT_EQ(get_x(), 10);
    EXPECT_EQ(get_y(), 20);
    line_to(50, 20);
    EXPECT_EQ(get_x(), 50);
    line_relative(0, 30);
    EXPECT_EQ(get_y(), 50);
    draw_line(0, 0, 100, 100);  // leaves the position alone
    EXPECT_EQ(get_x(), 50);
    EXPECT_EQ(get_y(), 50);
    move_relative(-45, 10);
    EXPECT_EQ(get_x(), 5);
    EXPECT_EQ(get_y(), 60);
    move_relative(INT_MIN, INT_MAX);  // held at the ends of the range
    EXPECT_EQ(get_x(), INT_MIN + 5);
    EXPECT_EQ(get_y(), INT_MAX);
    move_relative(-6, 1);
    EXPECT_EQ(get_x(), INT_MIN);
    EXPECT_EQ(get_y(), INT_MAX);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    for (int x = 10; x <= 50; ++x) EXPECT_TRUE(lit(shot, x, 20)) << x;
    for (int y = 20; y <= 50; ++y) EXPECT_TRUE(lit(shot, 50, y)) << y;
    set_viewport(10, 10, 100, 100, 0);
    EXPECT_EQ(get_x(), 0);
    EXPECT_EQ(get_y(), 0);
}

#ifdef _WIN32
// The child program is built in the Windows suite only (tests/programs).
// Lines reaching far beyond the page once took seconds each (a line to
// INT_MAX more than 20 s): the child draws a batch of them in every style
// and must end well within the limit.
TEST(FarLines, DrawWithoutHanging) {
    for (const char* scenario : {"long-lines", "hostile-shapes"}) {
        SCOPED_TRACE(scenario);
        test::Child child("\"" + test::program_folder() + "hostile_drawing.exe\" " + scenario);
        ASSERT_TRUE(child.started()) << child.error();
        EXPECT_EQ(child.wait(90000), 0) << "crashed, or still running after 90 s";
    }
}

#endif

}  // namespace
