// The shape rules the core decides, drawn by the core's own rasteriser: arcs
// light both end pixels, short arcs still draw, huge radii draw their part of
// the curve, and points on one pixel light it.
#include <gtest/gtest.h>

#include <vector>

#include "graphics.h"

namespace {

class ShapeEnds : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(200, 150, "shapes", 0, 0, false, false);
        ASSERT_GE(window_, 0);
        set_draw_color(15);
        clear_page();
    }
    void TearDown() override { close_window(window_); }

    int lit_count() {
        int lit = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) lit += get_pixel(x, y) == 15 ? 1 : 0;
        return lit;
    }
    int window_ = -1;
};

TEST_F(ShapeEnds, ArcsLightBothEndPixelsInEveryThickness) {
    struct Case {
        int start, end, thickness;
        int x1, y1, x2, y2;  // the end pixels
    } cases[] = {
        {0, 90, 1, 150, 75, 100, 25},   {90, 180, 1, 100, 25, 50, 75},
        {0, 90, 3, 150, 75, 100, 25},   {180, 270, 1, 50, 75, 100, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " thickness " << c.thickness);
        clear_page();
        set_line_style(0, 0, c.thickness);
        draw_arc(100, 75, c.start, c.end, 50);
        EXPECT_EQ(get_pixel(c.x1, c.y1), 15);
        EXPECT_EQ(get_pixel(c.x2, c.y2), 15);
    }
}

TEST_F(ShapeEnds, ShortArcsDrawAndEqualAnglesDoNot) {
    const struct {
        int start, end;
    } sweeps[] = {{0, 1}, {720, 721}, {1, 2}};
    for (const auto& sweep : sweeps) {
        clear_page();
        draw_arc(100, 75, sweep.start, sweep.end, 50);
        EXPECT_GT(lit_count(), 0) << sweep.start << ".." << sweep.end;
    }
    clear_page();
    draw_arc(100, 75, 30, 30, 50);
    EXPECT_EQ(lit_count(), 0);
}

TEST_F(ShapeEnds, HugeRadiiDrawOnlyTheirSideOfTheCentre) {
    // Centre far to the left: the quarter from 0 to 90 degrees crosses the
    // page above the centre's row and lights nothing below it.
    draw_arc(100 - 32768, 75, 0, 90, 32768);
    int above = 0, below = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            if (get_pixel(x, y) == 15) (y <= 75 ? above : below) += 1;
    EXPECT_GT(above, 0);
    EXPECT_EQ(below, 0);
}

TEST_F(ShapeEnds, PointsOnOnePixelLightItInEveryShape) {
    const std::vector<int> points = {40, 30, 40, 30, 40, 30, 40, 30};
    for (void (*shape)(int, const int*) : {draw_polygon, fill_polygon, draw_polyline}) {
        clear_page();
        shape(4, points.data());
        EXPECT_EQ(get_pixel(40, 30), 15);
        EXPECT_EQ(lit_count(), 1);
    }
}

}  // namespace
