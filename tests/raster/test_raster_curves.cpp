// Circles, ellipses, arcs and pies of the core's rasteriser, pixel for pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/raster/raster.h"
#include "core/backend.h"
#include "raster/picture.h"

namespace {

using picture::Page;
using picture::rows;

class Curves : public ::testing::Test {
protected:
    void SetUp() override { picture::reset(state, 16, 16); }
    // The seam's arguments for a curve around (x, y), as the core gives them.
    void curve(const Page& page, CurveShape shape, int x, int y, int rx, int ry, double from = 0,
               double to = 0) {
        const double pi = 3.14159265358979323846, far_out = 65536.0;
        const int sx = x + static_cast<int>(std::lround(std::cos(from * pi / 180) * far_out));
        const int sy = y - static_cast<int>(std::lround(std::sin(from * pi / 180) * far_out));
        const int ex = x + static_cast<int>(std::lround(std::cos(to * pi / 180) * far_out));
        const int ey = y - static_cast<int>(std::lround(std::sin(to * pi / 180) * far_out));
        raster::draw_curve(page.surface(), state, shape, Box{x - rx, y - ry, x + rx + 1, y + ry + 1},
                           sx, sy, ex, ey);
    }
    WindowState state;
};

TEST_F(Curves, CirclesAndEllipsesAsThePagesDrawThem) {
    Page circle(9, 9);
    curve(circle, CurveShape::ellipse, 4, 4, 3, 3);
    EXPECT_EQ(circle.text(), rows({".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.",
                                   ".#.....#.", "..#...#..", "...###...", "........."}));
    Page filled(11, 7);
    curve(filled, CurveShape::filled_ellipse, 5, 3, 4, 2);
    EXPECT_EQ(filled.text(), rows({"...........", "...#####...", "..#ooooo#..", ".#ooooooo#.",
                                   "..#ooooo#..", "...#####...", "..........."}));
}

TEST_F(Curves, ArcsLightBothEndsAndOnlyTheirSweep) {
    Page quarter(16, 16);
    curve(quarter, CurveShape::arc, 7, 8, 6, 6, 0, 90);
    EXPECT_EQ(quarter.at(13, 8), picture::pen);  // start: the radial at 0 degrees
    EXPECT_EQ(quarter.at(7, 2), picture::pen);   // end: the radial at 90 degrees
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (x < 7 || y > 8) {
                ASSERT_EQ(quarter.at(x, y), picture::ground) << x << ", " << y;
            }
    // What an arc lights is the circle's own outline within its sweep,
    // whether the sweep crosses 0 degrees or not.
    Page whole(16, 16);
    curve(whole, CurveShape::ellipse, 7, 8, 6, 6);
    for (const auto& sweep : {std::pair<double, double>{0, 90}, {10, 80}, {340, 20}, {100, 350}}) {
        Page part(16, 16);
        curve(part, CurveShape::arc, 7, 8, 6, 6, sweep.first, sweep.second);
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (part.at(x, y) != picture::pen) continue;
                ++lit;
                ASSERT_EQ(whole.at(x, y), picture::pen) << sweep.first << ": " << x << ", " << y;
            }
        EXPECT_GE(lit, 5) << sweep.first;
    }
    // Sweeps shorter than a pixel still light their end points, whichever
    // way round they cross 0 degrees.
    for (const auto& sweep : {std::pair<double, double>{0, 1}, {359.5, 0.2}, {200, 200.5}}) {
        Page tiny(16, 16);
        curve(tiny, CurveShape::arc, 7, 8, 6, 6, sweep.first, sweep.second);
        const double a = sweep.first * 3.14159265358979323846 / 180;
        const int ex = 7 + static_cast<int>(std::lround(6 * std::cos(a)));
        const int ey = 8 - static_cast<int>(std::lround(6 * std::sin(a)));
        EXPECT_EQ(tiny.at(ex, ey), picture::pen) << sweep.first;
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) lit += tiny.at(x, y) != picture::ground;
        EXPECT_LE(lit, 2) << sweep.first;
    }
}

TEST_F(Curves, PiesFillTheirSweepAndCloseItWithTheRadii) {
    state.fill_style = 1;
    Page pie(16, 16);
    curve(pie, CurveShape::pie, 7, 8, 6, 6, 0, 90);
    EXPECT_EQ(pie.at(9, 6), picture::fill);    // inside the quarter
    EXPECT_EQ(pie.at(10, 8), picture::pen);    // on the radius at 0 degrees
    EXPECT_EQ(pie.at(7, 5), picture::pen);     // on the radius at 90 degrees
    EXPECT_EQ(pie.at(5, 6), picture::ground);  // the quarter beside it
    EXPECT_EQ(pie.at(9, 10), picture::ground);
}

TEST_F(Curves, HugeAndFarEllipsesVisitOnlyThePage) {
    // A circle far bigger than the page whose edge passes over it: the rows of
    // the page only are visited.
    Page edge(8, 4);
    raster::draw_curve(edge.surface(), state, CurveShape::ellipse,
                       Box{-1000000000, 2, 1000000001, 2000000003}, 0, 0, 0, 0);
    EXPECT_EQ(edge.text(), rows({"........", "........", "########", "........"}));
    Page inside(8, 4);
    state.fill_style = 1;
    raster::draw_curve(inside.surface(), state, CurveShape::filled_ellipse,
                       Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0, 0, 0);
    EXPECT_EQ(inside.text(), rows({"oooooooo", "oooooooo", "oooooooo", "oooooooo"}));
    state.line_thickness = 9;
    Page ring(8, 4);
    raster::draw_curve(ring.surface(), state, CurveShape::ellipse,
                       Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0, 0, 0);
    EXPECT_EQ(ring.text(), rows({"........", "........", "........", "........"}));
    EXPECT_TRUE(edge.margins_untouched());
}

}  // namespace
