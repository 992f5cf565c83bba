// One-pixel lines, dashes, thick lines and clipping of the core's rasteriser,
// pixel for pixel.
#include <gtest/gtest.h>

#include <climits>

#include "core/raster/raster.h"
#include "core/backend.h"
#include "raster/picture.h"

namespace {

using picture::Page;
using picture::rows;

class Lines : public ::testing::Test {
protected:
    void SetUp() override { picture::reset(state, 12, 6); }
    void line(const Page& page, int x1, int y1, int x2, int y2, bool light_end = true) {
        raster::draw_line(page.surface(), state, true, x1, y1, x2, y2, light_end, nullptr, 0);
    }
    WindowState state;
};

TEST_F(Lines, LightBothEndsOnlyWhenAsked) {
    struct Case {
        bool light_end;
        const char* picture[4];
    };
    const Case cases[] = {
        {true, {"............", ".##.........", "...##.......", ".....##....."}},
        {false, {"............", ".##.........", "...##.......", ".....#......"}},
    };
    for (const Case& c : cases) {
        Page page(12, 4);
        line(page, 1, 1, 6, 3, c.light_end);
        EXPECT_EQ(page.text(), rows({c.picture[0], c.picture[1], c.picture[2], c.picture[3]}));
    }
    // A line of no length lights its point only when asked.
    Page dot(3, 3), none(3, 3);
    line(dot, 1, 1, 1, 1, true);
    line(none, 1, 1, 1, 1, false);
    EXPECT_EQ(dot.text(), rows({"...", ".#.", "..."}));
    EXPECT_EQ(none.text(), rows({"...", "...", "..."}));
}

TEST_F(Lines, TiesTakeTheSmallerCoordinateWhicheverWayTheLineRuns) {
    // Halfway between two pixels the line takes the upper (or left) one, so
    // that a line and its reverse light the same pixels in every direction.
    Page forward(5, 3);
    line(forward, 0, 0, 4, 2);
    EXPECT_EQ(forward.text(), rows({"##...", "..##.", "....#"}));
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx) {
            Page there(16, 16), back(16, 16);
            line(there, 8, 8, 8 + dx, 8 + dy);
            line(back, 8 + dx, 8 + dy, 8, 8);
            ASSERT_EQ(there.text(), back.text()) << dx << ", " << dy;
        }
}

TEST_F(Lines, DashesKeepTheirPhaseAlongTheLineAndAcrossAPolyline) {
    struct Case {
        int style;
        int pattern;
        const char* picture;
    };
    // Style 4 lights the pattern's 1-bits, bit 0 at the first point, from the
    // cycle's first lit step (here bit 15 for 0x8001); styles 1..3 their dashes.
    const Case cases[] = {
        {4, 0x0F0F, "####....####....####.."},
        {4, 0x8001, "##..............##...."},
        {4, 0x0000, "......................"},
        {1, 0, "####...####...####...."},
        {3, 0, "########...########..."},
    };
    for (const Case& c : cases) {
        state.line_style = c.style;
        state.line_pattern = c.pattern;
        Page page(22, 1);
        line(page, 0, 0, 21, 0, false);
        EXPECT_EQ(page.text(), c.picture) << "style " << c.style << " pattern " << c.pattern;
    }
    // The cycle runs on round a corner: 3 lit, 3 dark.
    state.line_style = 4;
    state.line_pattern = 0x71C7;  // 111000111000111 0
    Page page(6, 6);
    const int corner[] = {0, 0, 5, 0, 5, 5};
    raster::draw_points(page.surface(), state, corner, 3, PointsShape::polyline);
    EXPECT_EQ(page.text(), rows({"###...", ".....#", ".....#", ".....#", "......", "......"}));
}

TEST_F(Lines, ThickLinesHaveSquareCapsAndRectanglesWholeCorners) {
    state.line_thickness = 3;
    Page capped(12, 5);
    line(capped, 3, 2, 8, 2);
    EXPECT_EQ(capped.text(), rows({"............", "..#######...", "..#######...",
                                   "..#######...", "............"}));
    Page frame(14, 12);
    const int corners[] = {4, 3, 10, 3, 10, 8, 4, 8};
    raster::draw_points(frame.surface(), state, corners, 4, PointsShape::outline);
    EXPECT_EQ(frame.text(), rows({"..............", "..............", "...#########..",
                                  "...#########..", "...#########..", "...###...###..",
                                  "...###...###..", "...#########..", "...#########..",
                                  "...#########..", "..............", "..............",}));
    // A point of a thick pen is a square of its thickness.
    state.line_thickness = 4;
    Page square(6, 6);
    line(square, 2, 2, 2, 2);
    EXPECT_EQ(square.text(), rows({"####..", "####..", "####..", "####..", "......", "......"}));
}

TEST_F(Lines, ThickLevelLinesCoverTheirWidthAndCapsForEveryThickness) {
    // A level line from x1 to x2 on row y with a pen t wide covers rows
    // y - t/2 .. y - t/2 + t - 1 and columns x1 - t/2 .. x2 + t/2 - 1 (t/2
    // rounded down): caps of whole pixels, the far edges left out as a
    // polygon's are. GDI lights the same for every thickness.
    const int x1 = 14, x2 = 20, y = 14;
    for (int t = 2; t <= 12; ++t) {
        state.line_thickness = t;
        for (const bool upright : {false, true}) {
            Page page(36, 36);
            if (upright)
                line(page, y, x1, y, x2);
            else
                line(page, x1, y, x2, y);
            for (int row = 0; row < 36; ++row)
                for (int column = 0; column < 36; ++column) {
                    const int along = upright ? row : column, across = upright ? column : row;
                    const bool inside = across >= y - t / 2 && across < y - t / 2 + t &&
                                        along >= x1 - t / 2 && along < x2 + t / 2;
                    ASSERT_EQ(page.at(column, row), inside ? picture::pen : picture::ground)
                        << "thickness " << t << (upright ? " upright" : " level") << " at "
                        << column << ", " << row;
                }
        }
    }
}

TEST_F(Lines, AThickDashThatBeginsAtTheLinesEndLightsItsCaps) {
    // Style 1 with a pen 3 wide: dashes start every 7 pixels, each 3 long
    // with caps of a pixel; the third starts on the last point.
    state.line_thickness = 3;
    state.line_style = 1;
    Page page(20, 3);
    line(page, 2, 1, 16, 1);
    const char* dashes = ".#####..#####..##...";
    EXPECT_EQ(page.text(), rows({dashes, dashes, dashes}));
    // One pixel shorter, the line ends inside the second gap.
    Page shorter(20, 3);
    line(shorter, 2, 1, 15, 1);
    const char* cut = ".#####..#####.......";
    EXPECT_EQ(shorter.text(), rows({cut, cut, cut}));
}

TEST_F(Lines, ClipToTheViewportAndTheOriginMovesThem) {
    state.viewport_left = 2;
    state.viewport_top = 1;
    state.viewport_right = 7;
    state.viewport_bottom = 4;
    state.viewport_clip = true;
    Page page(10, 5);
    line(page, -5, 0, 20, 0);  // viewport row 0 is page row 1
    line(page, 0, 1, 0, 1);
    const int extra[] = {4, 2, 6, 2, -1, 2};  // (6, 2) is page (8, 3): outside the clip
    raster::draw_line(page.surface(), state, false, 0, 0, 0, 0, false, extra, 3);
    EXPECT_EQ(page.text(), rows({"..........", "..#####...", "..#.......", "......#...",
                                 ".........."}));
    EXPECT_TRUE(page.margins_untouched());
}

TEST_F(Lines, AnyIntCoordinatesDrawWhatCrossesThePage) {
    struct Case {
        int x1, y1, x2, y2, thickness;
        const char* picture[4];
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, {"#...", ".#..", "..#.", "...#"}},
        // 2^32 - 1 steps, one step down: the page lies just past the halfway tie.
        {INT_MIN, 0, INT_MAX, 1, 1, {"....", "####", "....", "...."}},
        {INT_MAX, 2, INT_MIN, 2, 1, {"....", "....", "####", "...."}},
        {1, INT_MIN, 1, INT_MAX, 3, {"###.", "###.", "###.", "###."}},
    };
    for (const Case& c : cases) {
        state.line_thickness = c.thickness;
        Page page(4, 4);
        line(page, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(page.text(), rows({c.picture[0], c.picture[1], c.picture[2], c.picture[3]}))
            << c.x1 << ", " << c.y1 << " to " << c.x2 << ", " << c.y2;
    }
    // Dashed and thick far lines visit only what is near the page (walking
    // their 2^32 steps or dashes would outlast the test's time limit).
    state.line_style = 4;
    state.line_pattern = 0x00FF;
    for (int thickness : {1, 5}) {
        state.line_thickness = thickness;
        Page far(4, 4);
        line(far, INT_MIN, INT_MIN + 3, INT_MAX, INT_MAX - 2);
        line(far, INT_MAX, 1, INT_MIN, 2);
        EXPECT_TRUE(far.margins_untouched());
    }
    state.viewport_left = INT_MIN;
    state.viewport_top = INT_MAX;
    state.line_thickness = 1;
    Page moved(4, 4);
    line(moved, INT_MAX, INT_MIN, INT_MIN, INT_MAX);  // the origin pushes it off the page
    EXPECT_EQ(moved.text(), rows({"....", "....", "....", "...."}));
}

}  // namespace
