// Circles, ellipses, arcs, pie slices, polygons, pixels and flood fill on
// real pages: the pixels every platform agrees on, viewport clipping, bad
// arguments, and what reaches the screen.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <vector>

#include "core/colors.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

constexpr pages::Color black = 0x000000;
constexpr pages::Color yellow = 0x00FFFF;   // drawing colour 14
constexpr pages::Color red = 0x0000FF;      // packed fill colour

class Shapes : public pages::WindowTest {
protected:
    void SetUp() override {
        open(200, 160, false, "shapes");
        set_draw_color(14);
        // Packed 0x0000FF makes every fill red, while outlines stay yellow.
        set_fill_style(1, 0x0000FF);
    }
    pages::Snapshot shot() { return pages::page_snapshot(*state, 0); }
};

// Besides the four extreme points, the circle must look the same when mirrored about its vertical
// axis, its horizontal axis and its diagonal.
TEST_F(Shapes, CircleHasItsExtremePointsAndIsSymmetric) {
    for (int r : {1, 2, 5, 20, 60}) {
        SCOPED_TRACE(testing::Message() << "radius " << r);
        pages::paint_page(*state, 0, black);
        draw_circle(100, 80, r);
        const pages::Snapshot s = shot();
        EXPECT_EQ(s.at(100 + r, 80), yellow);
        EXPECT_EQ(s.at(100 - r, 80), yellow);
        EXPECT_EQ(s.at(100, 80 + r), yellow);
        EXPECT_EQ(s.at(100, 80 - r), yellow);
        EXPECT_EQ(s.at(100 + r + 1, 80), black);
        EXPECT_EQ(s.at(100, 80 - r - 1), black);
        if (r > 1) EXPECT_EQ(s.at(100, 80), black);  // hollow
        for (int y = 80 - r - 2; y <= 80 + r + 2; ++y)
            for (int x = 100 - r - 2; x <= 100 + r + 2; ++x) {
                // 200 - x mirrors about x = 100 and 160 - y mirrors about y = 80. Swapping the
                // offsets mirrors about the diagonal. With r = 60 the scanned square is 38..162 by
                // 18..142, inside the 200 x 160 page.
                ASSERT_EQ(s.at(x, y), s.at(200 - x, y)) << x << ", " << y;
                ASSERT_EQ(s.at(x, y), s.at(x, 160 - y)) << x << ", " << y;
                ASSERT_EQ(s.at(x, y), s.at(100 + (y - 80), 80 + (x - 100))) << x << ", " << y;
            }
    }
}

// The ellipse has radii 40 and 25 about (60,60). (100,60) and (60,85) are its right and bottom
// extremes, on the outline. (60,87) lies past the bottom. (90,60) and (60,42) are inside.
TEST_F(Shapes, FilledEllipseAndPieSlicesFillTheirInterior) {
    fill_ellipse(60, 60, 40, 25);
    const pages::Snapshot s = shot();
    EXPECT_EQ(s.at(60, 60), red);
    EXPECT_EQ(s.at(60 + 30, 60), red);
    EXPECT_EQ(s.at(60, 60 - 18), red);
    EXPECT_EQ(s.at(100, 60), yellow);  // the outline
    EXPECT_EQ(s.at(60, 85), yellow);
    EXPECT_EQ(s.at(60, 87), black);

    // One quarter per slice: only its quadrant is filled.
    struct Case {
        int start, end;
        bool upper_right, upper_left, lower_left, lower_right;
    };
    // Angles run counter-clockwise from three o'clock with y up, and are taken modulo 360. So
    // -90..0 is the lower right, and 450..540 equals 90..180. 270..90 wraps through 0 and covers
    // both right quadrants. Equal angles fill nothing.
    const Case cases[] = {
        {0, 90, true, false, false, false},    {90, 180, false, true, false, false},
        {180, 270, false, false, true, false}, {270, 360, false, false, false, true},
        {-90, 0, false, false, false, true},   {450, 540, false, true, false, false},
        {270, 90, true, false, false, true},   {0, 360, true, true, true, true},
        {30, 30, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slice " << c.start << ".." << c.end);
        pages::paint_page(*state, 0, black);
        fill_pie(100, 80, c.start, c.end, 40);
        const pages::Snapshot p = shot();
        // Each probe is 20 pixels from the centre along both axes: about 28 from the centre at 45
        // degrees, well inside radius 40 and away from the slice edges.
        EXPECT_EQ(p.at(120, 60) == red, c.upper_right);
        EXPECT_EQ(p.at(80, 60) == red, c.upper_left);
        EXPECT_EQ(p.at(80, 100) == red, c.lower_left);
        EXPECT_EQ(p.at(120, 100) == red, c.lower_right);
    }
}

// Lit pixels per quadrant around (100, 80), the axes left out: upper right,
// upper left, lower left, lower right.
std::vector<int> quadrants(const pages::Snapshot& s) {
    std::vector<int> lit(4, 0);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            if (x == 100 || y == 80 || s.at(x, y) == black) continue;
            // Index 0 is x > 100 with y < 80, 1 is upper left, 2 is lower left and 3 is lower
            // right. Pixels on the axes were skipped above, because the ends of arcs at multiples
            // of 90 degrees land there.
            lit[x > 100 ? (y < 80 ? 0 : 3) : (y < 80 ? 1 : 2)]++;
        }
    return lit;
}

TEST_F(Shapes, ArcRunsCounterClockwiseFromStartToEnd) {
    struct Case {
        int start, end;
        bool in[4];
    };
    const Case cases[] = {
        {0, 90, {true, false, false, false}},   {180, 270, {false, false, true, false}},
        {90, 270, {false, true, true, false}},  {270, 90, {true, false, false, true}},
        {-45, 45, {true, false, false, true}},  {0, 720, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (bool elliptical : {false, true}) {
            SCOPED_TRACE(testing::Message() << "arc " << c.start << ".." << c.end
                                            << (elliptical ? " elliptical" : ""));
            pages::paint_page(*state, 0, black);
            if (elliptical) draw_elliptical_arc(100, 80, c.start, c.end, 60, 25);
            else draw_arc(100, 80, c.start, c.end, 30);
            const std::vector<int> lit = quadrants(shot());
            for (int q = 0; q < 4; ++q)
                if (c.in[q]) EXPECT_GT(lit[q], 10) << "quadrant " << q;
                else EXPECT_LE(lit[q], 1) << "quadrant " << q;  // an end pixel may round over
        }
    }
}

TEST_F(Shapes, PolygonsFillByTheEvenOddRule) {
    // A five-pointed star drawn in one stroke: its centre is crossed twice.
    const int star[] = {100, 10, 140, 140, 35, 55, 165, 55, 60, 140};
    // The star's vertices are joined in the listed order, so its edges cross and enclose the
    // centre pentagon twice.
    fill_polygon(5, star);
    const pages::Snapshot s = shot();
    EXPECT_EQ(s.at(100, 85), black);   // the centre pentagon: even
    EXPECT_EQ(s.at(100, 35), red);     // the top point: odd
    EXPECT_EQ(s.at(100, 10), yellow);  // a corner of the outline
    // The outline alone, and an open polyline: its last edge is missing.
    pages::paint_page(*state, 0, black);
    const int triangle[] = {20, 20, 120, 20, 20, 120};
    draw_polygon(3, triangle);
    draw_polyline(3, triangle);
    const pages::Snapshot outline = shot();
    // (70,70) satisfies x + y = 140, which puts it on the edge from (120,20) to (20,120).
    EXPECT_EQ(outline.at(70, 70), yellow);  // the closing edge of the polygon
    EXPECT_EQ(outline.at(40, 40), black);   // hollow
    EXPECT_EQ(outline.at(20, 120), yellow); // the polyline's last point
}

TEST_F(Shapes, PointsThatShareOnePixelLightItInEveryShape) {
    struct Shape {
        const char* name;
        void (*draw)(int, const int*);
    };
    const Shape shapes[] = {
        {"outline", draw_polygon}, {"filled", fill_polygon}, {"polyline", draw_polyline}};
    // Up to 1 << 22 repeats of one point, about four million, check that a huge count of
    // coincident points still draws one pixel without error.
    for (int count : {3, 4, 1000, 1 << 22}) {
        const std::vector<int> xy = [&] {
            std::vector<int> points;
            for (int i = 0; i < count; ++i) points.insert(points.end(), {50, 60});
            return points;
        }();
        for (int thickness : {1, 3}) {
            set_line_style(0, 0, thickness);
            for (const Shape& shape : shapes) {
                SCOPED_TRACE(testing::Message() << shape.name << " of " << count
                                                << " points, thickness " << thickness);
                pages::paint_page(*state, 0, black);
                // The error code is cleared so get_error_code reports only this call.
                state->error_code = 0;
                shape.draw(count, xy.data());
                EXPECT_EQ(get_error_code(), 0);
                // The pixel, or a thick pen's square around it.
                const pages::Snapshot s = shot();
                int lit = 0;
                for (pages::Color pixel : s.pixels) lit += pixel != black;
                EXPECT_EQ(s.at(50, 60), yellow);
                // The pen is square, so thickness 3 lights 9 pixels and thickness 1 lights one.
                EXPECT_EQ(lit, thickness * thickness);
            }
        }
    }
}

TEST_F(Shapes, PolylinesLightTheirLastPointAndNothingBeyondIt) {
    // Straight and 45-degree segments light the same pixels everywhere: each
    // segment its length plus one, shared corners once.
    struct Case {
        const char* name;
        std::vector<int> xy;
        int lit;
    };
    // Worked counts: a 20-pixel run lights 21 pixels. Two runs that share a corner light 21 + 21 -
    // 1 = 41. The closed three-segment path lights 3 * 21 - 3 = 60, each of its three corners
    // counted once. From 150 to 199 is 50 pixels.
    const Case cases[] = {
        {"ending to the right", {10, 10, 30, 10}, 21},
        {"ending to the left", {30, 10, 10, 10}, 21},
        {"ending downwards", {10, 10, 10, 30}, 21},
        {"ending upwards", {10, 30, 10, 10}, 21},
        {"ending on a diagonal", {10, 10, 30, 10, 50, 30}, 41},
        {"closed on its first point", {10, 10, 30, 10, 30, 30, 10, 10}, 60},
        {"on the page's right edge", {150, 50, 199, 50}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages::paint_page(*state, 0, black);
        const int count = static_cast<int>(c.xy.size() / 2);
        draw_polyline(count, c.xy.data());
        const pages::Snapshot s = shot();
        int lit = 0;
        for (pages::Color pixel : s.pixels) lit += pixel != black;
        EXPECT_EQ(lit, c.lit);
        // The last point sits at index 2 * count - 2, and the check proves the final pixel is lit.
        EXPECT_EQ(s.at(c.xy[2 * count - 2], c.xy[2 * count - 1]), yellow);
    }
}

TEST_F(Shapes, DegenerateAndBadArgumentsHaveTheirDocumentedResult) {
    const int two[] = {10, 10, 30, 10};
    struct Case {
        const char* name;
        std::function<void()> draw;
        int error;
        int lit;  // pixels lit
    };
    // -11 marks a rejected argument, and a rejected call lights nothing. Degenerate but valid
    // shapes draw: radius 0 lights the centre pixel, and a flat ellipse or two-point polygon
    // becomes a 21-pixel line. A centre at INT_MIN, INT_MAX is accepted and draws off the page.
    const Case cases[] = {
        {"radius 0", [] { draw_circle(50, 50, 0); }, 0, 1},
        {"negative radius", [] { draw_circle(50, 50, -3); }, -11, 0},
        {"radius too large", [] { fill_ellipse(50, 50, 70000, 3); }, -11, 0},
        {"flat ellipse", [] { draw_ellipse(50, 50, 10, 0); }, 0, 21},
        {"zero sweep", [] { draw_arc(50, 50, 45, 45, 10); }, 0, 0},
        {"polygon of 0", [] { fill_polygon(0, nullptr); }, 0, 0},
        {"polygon of 1", [&] { fill_polygon(1, two); }, 0, 1},
        {"polygon of 2", [&] { fill_polygon(2, two); }, 0, 21},
        {"null points", [] { draw_polygon(3, nullptr); }, -11, 0},
        {"negative count", [&] { draw_polyline(-1, two); }, -11, 0},
        {"count too large", [&] { draw_polyline(INT_MAX, two); }, -11, 0},
        {"far centre", [] { fill_pie(INT_MIN, INT_MAX, 0, 90, 100); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pages::paint_page(*state, 0, black);
        state->error_code = 0;
        c.draw();
        EXPECT_EQ(get_error_code(), c.error);
        int lit = 0;
        for (pages::Color pixel : shot().pixels) lit += pixel != black;
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(Shapes, EveryShapeHonoursTheViewportAndReachesTheScreen) {
    const int square[] = {-50, -50, 150, -50, 150, 150, -50, 150};
    const int zigzag[] = {-50, -50, 150, 150, -50, 100};
    const std::function<void()> shapes[] = {
        [] { draw_circle(40, 30, 35); },
        [] { fill_ellipse(40, 30, 70, 50); },
        [] { draw_arc(40, 30, 0, 270, 45); },
        [] { fill_pie(40, 30, 45, 315, 80); },
        [&] { fill_polygon(4, square); },
        [&] { draw_polyline(3, zigzag); },
        [] { put_pixel(5, 5, 14); },
        [] { flood_fill(10, 10, 3); },
    };
    set_line_style(0, 0, 3);
    for (size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(testing::Message() << "shape " << i);
        // The full viewport with clipping off comes first, so the black fill clears the whole page
        // before each shape.
        set_viewport(0, 0, 200, 160, 0);
        set_fill_style(1, 0);
        fill_bar(0, 0, 200, 160);
        set_fill_style(1, 0x0000FF);
        // Settling lets the screen catch up with the cleared page, so the later screen check
        // judges only this shape.
        pages::settle(*state);
        // The final 1 turns clipping on. Each shape is given in viewport coordinates and reaches
        // past 80 x 60, so only the clip keeps it inside.
        set_viewport(60, 50, 140, 110, 1);
        shapes[i]();
        const pages::Snapshot s = shot();
        int inside = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 200; ++x) {
                // The clip rectangle's right and bottom edges are exclusive here: pixel 140 and
                // row 110 must stay black.
                const bool in = x >= 60 && x < 140 && y >= 50 && y < 110;
                if (in) inside += s.at(x, y) != black;
                else ASSERT_EQ(s.at(x, y), black) << "outside the viewport: " << x << ", " << y;
            }
        EXPECT_GT(inside, 0);
        pages::expect_screen_shows_page(*state, 0);
    }
}

TEST_F(Shapes, PixelsReadBackAsTheColourTheyWereDrawnWith) {
    for (int color = 0; color < 16; ++color) {
        put_pixel(color, 3, color);
        EXPECT_EQ(get_pixel(color, 3), color);
    }
    // Packed values above 15 are not palette indices and read back unchanged.
    const int packed[] = {0x123456, 0x000010, 0xFFFFFE, 0x808081};
    for (int i = 0; i < 4; ++i) {
        put_pixel(i, 5, packed[i]);
        EXPECT_EQ(get_pixel(i, 5), packed[i]) << std::hex << packed[i];
    }
    // A packed 0..15 that is no palette colour comes back marked, and the
    // marked value draws the same colour again.
    put_pixel(7, 7, 0x01000003);
    // A packed 3 is stored as the page colour 0x000003, while get_pixel returns it with the high
    // byte set, so it stays distinct from palette index 3.
    EXPECT_EQ(pages::page_pixel(*state, 0, 7, 7), 0x000003u);
    const int back = get_pixel(7, 7);
    EXPECT_EQ(back, 0x01000003);
    put_pixel(8, 7, back);
    EXPECT_EQ(pages::page_pixel(*state, 0, 8, 7), 0x000003u);
    // Viewport coordinates; off the page or the clip rectangle: -1.
    set_viewport(50, 40, 100, 80, 1);
    put_pixel(2, 3, 12);
    // Viewport point (2,3) lands on page pixel (52,43). 0x8080FF is the page value palette colour
    // 12 is expected to give.
    EXPECT_EQ(pages::page_pixel(*state, 0, 52, 43), 0x8080FFu);
    EXPECT_EQ(get_pixel(2, 3), 12);
    EXPECT_EQ(get_pixel(-60, 0), -1);
    // (60,10) maps to page (110,50), past the clip's right edge at 100, so the read gives -1 even
    // though it is on the page.
    EXPECT_EQ(get_pixel(60, 10), -1);
    put_pixel(60, 10, 12);  // outside the clip rectangle: nothing
    EXPECT_EQ(pages::page_pixel(*state, 0, 110, 50), black);
}

TEST_F(Shapes, FloodFillStopsAtTheBorderAndKeepsEnclosedHoles) {
    set_draw_color(14);
    draw_rectangle(20, 20, 120, 100);
    // The island's border colour also stops the flood, so the fill from (30,30) never enters the
    // island.
    draw_rectangle(50, 40, 90, 80);     // an island of the border colour
    set_draw_color(2);
    draw_line(25, 90, 115, 90);          // another colour: filled over
    set_fill_style(1, 12);
    // Palette colour 14 is the border, and the fill is solid colour 12.
    flood_fill(30, 30, 14);
    const pages::Snapshot s = shot();
    EXPECT_EQ(s.at(30, 30), 0x8080FFu);
    // (60,90) is on the colour-2 line, which the flood covers because only colour 14 stops it.
    EXPECT_EQ(s.at(60, 90), 0x8080FFu);
    EXPECT_EQ(s.at(20, 20), yellow);     // the border stays
    EXPECT_EQ(s.at(70, 60), black);      // inside the island: not reached
    EXPECT_EQ(s.at(10, 10), black);      // outside: not reached
    pages::expect_screen_shows_page(*state, 0);

    // A patterned flood fill looks exactly like fill_bar's pattern.
    set_fill_style(9, 10);
    // Filling inside the island covers 51..89 by 41..79, the same area as the bar below. Equal
    // pixels show the pattern is tied to page coordinates, not to the flood's start point.
    flood_fill(70, 60, 14);
    const pages::Snapshot flooded = shot();
    pages::paint_page(*state, 0, black);
    fill_bar(51, 41, 90, 80);
    const pages::Snapshot bar = shot();
    for (int y = 41; y < 80; ++y)
        for (int x = 51; x < 90; ++x) ASSERT_EQ(flooded.at(x, y), bar.at(x, y)) << x << ", " << y;
}

// A whole 1920 x 1080 page of one-pixel corridors: the deepest path a
// recursive fill would take is the whole page.
TEST(FloodFillPage, SerpentineWholePageFillsEveryCorridor) {
    const int width = 1920, height = 1080;
    const int number = open_window(width, height, "serpentine", 0, 0, false, false);
    ASSERT_GE(number, 0);
    WindowState& state = pages::record_of(number);
    set_fill_style(1, 14);
    // Every odd row is a wall. Rows with y % 4 == 1 leave a gap at the right column, and the
    // others leave one at x = 0. The even rows therefore join into one path that zig-zags down the
    // whole page.
    for (int y = 1; y < height; y += 2) {
        if (y % 4 == 1) fill_bar(0, y, width - 1, y + 1);
        else fill_bar(1, y, width, y + 1);
    }
    set_fill_style(1, 12);
    flood_fill(0, 0, 14);
    const pages::Snapshot s = pages::page_snapshot(state, 0);
    long long wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A wall pixel is any odd-row pixel except that row's gap column. Everything else must
            // be filled with colour 12.
            const bool wall = y % 2 == 1 && (y % 4 == 1 ? x != width - 1 : x != 0);
            wrong += s.at(x, y) != (wall ? yellow : 0x8080FFu);
        }
    EXPECT_EQ(wrong, 0);
    // A zero error code shows the fill did not give up on the long path.
    EXPECT_EQ(get_error_code(), 0);
    close_window(-2);
}

}  // namespace
