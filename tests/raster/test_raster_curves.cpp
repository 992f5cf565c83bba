// Circles, ellipses, arcs and pies of the core's rasteriser, pixel for pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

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

// The pixels of a page in the pen's colour.
std::vector<std::pair<int, int>> pen_pixels(const Page& page, int width, int height) {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (page.at(x, y) == picture::pen) lit.emplace_back(x, y);
    return lit;
}

TEST_F(Curves, OnePixelDashesStepAlongTheOutlineCounterClockwise) {
    // Pattern 0x0001 lights one pixel in 16 of the outline's pixels, the
    // first at 0 degrees, then on counter-clockwise (up first): the pixels
    // GDI lights for this circle.
    state.line_style = 4;
    state.line_pattern = 0x0001;
    Page circle(49, 49);
    curve(circle, CurveShape::ellipse, 24, 24, 20, 20);
    const std::vector<std::pair<int, int>> every_16th = {{20, 4}, {36, 8},  {6, 16}, {44, 24},
                                                         {6, 32}, {36, 40}, {20, 44}};
    EXPECT_EQ(pen_pixels(circle, 49, 49), every_16th);
    // An arc starts its cycle on its own first pixel: from 90 degrees it
    // lights the top pixel and the 16th after it, besides its two ends.
    Page arc(49, 49);
    curve(arc, CurveShape::arc, 24, 24, 20, 20, 90, 180);
    const std::vector<std::pair<int, int>> arc_lit = {{24, 4}, {8, 12}, {4, 24}};
    EXPECT_EQ(pen_pixels(arc, 49, 49), arc_lit);
}

TEST_F(Curves, UnderAPenWithGapsTheFillIsAPixelNarrowerAndShorter) {
    // A pattern that lights nothing leaves the fill alone: the shape of the
    // box a pixel narrower and shorter, whose right and bottom edges the
    // pen's gaps would show.
    state.fill_style = 1;
    state.line_style = 4;
    state.line_pattern = 0;
    Page gaps(20, 16);
    raster::draw_curve(gaps.surface(), state, CurveShape::filled_ellipse, Box{2, 2, 17, 13}, 0, 0,
                       0, 0);
    state.line_style = 0;
    Page smaller(20, 16);
    raster::draw_curve(smaller.surface(), state, CurveShape::filled_ellipse, Box{2, 2, 16, 12},
                       0, 0, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool drawn = smaller.at(x, y) != picture::ground;
            ASSERT_EQ(gaps.at(x, y), drawn ? picture::fill : picture::ground) << x << ", " << y;
        }
    EXPECT_EQ(gaps.at(2, 7), picture::fill);     // the left edge is reached
    EXPECT_EQ(gaps.at(16, 7), picture::ground);  // the right edge is not
}

TEST_F(Curves, ThickDashesRunAlongTheCurve) {
    // A thick dashed circle lights dashes of the ring, not all of it, and
    // nothing off the ring.
    state.line_thickness = 3;
    Page solid(49, 49);
    curve(solid, CurveShape::ellipse, 24, 24, 20, 20);
    state.line_style = 3;
    Page dashed(49, 49);
    curve(dashed, CurveShape::ellipse, 24, 24, 20, 20);
    int lit = 0, ring = 0;
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 49; ++x) {
            const bool on_ring = solid.at(x, y) == picture::pen;
            ring += on_ring;
            if (dashed.at(x, y) != picture::pen) continue;
            ++lit;
            // Each dash's square caps may reach a pixel past the ring's band.
            bool near_ring = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near_ring = near_ring || solid.at(x + dx, y + dy) == picture::pen;
            EXPECT_TRUE(near_ring) << x << ", " << y;
        }
    // Style 3 is 8 lit and 3 dark: about 8/11 of the ring, and gaps.
    EXPECT_GT(lit, ring / 2);
    EXPECT_LT(lit, ring * 9 / 10);
    // Its first dash starts at 0 degrees and runs up: the pixel there and the
    // ones above it are lit.
    EXPECT_EQ(dashed.at(44, 24), picture::pen);
    EXPECT_EQ(dashed.at(44, 20), picture::pen);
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
    // Dashed, the same circle's edge is drawn solid (one pixel) or by dashes
    // along a bounded number of chords (thick), in bounded time either way.
    state.line_style = 1;
    state.line_thickness = 1;
    Page dashed_edge(8, 4);
    raster::draw_curve(dashed_edge.surface(), state, CurveShape::ellipse,
                       Box{-1000000000, 2, 1000000001, 2000000003}, 0, 0, 0, 0);
    EXPECT_EQ(dashed_edge.text(), edge.text());
    state.line_thickness = 3;
    Page thick_edge(8, 4);
    raster::draw_curve(thick_edge.surface(), state, CurveShape::ellipse,
                       Box{-1000000000, 2, 1000000001, 2000000003}, 0, 0, 0, 0);
    EXPECT_TRUE(thick_edge.margins_untouched());
}

}  // namespace
