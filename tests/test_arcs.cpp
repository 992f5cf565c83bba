// Arcs and pie slices: both end pixels lit in every thickness, arcs shorter
// than their ends, radii beyond the platform's 16-bit range; and the
// arithmetic the core decides them with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/arcs.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

constexpr pages::Color black = 0x000000;
// Colours are packed with red in the low byte, so 0x00FFFF is full red plus full green.
constexpr pages::Color yellow = 0x00FFFF;  // drawing colour 14

bool same(const Point64& a, const Point64& b) { return a.x == b.x && a.y == b.y; }

// How far `p` lies from the ellipse of `arc`, in pixels (close to the curve).
double off_ellipse(const ArcGeometry& arc, const Point64& p) {
    // dy is taken upwards so that angles turn counter-clockwise on a page whose y grows downwards.
    const double dx = static_cast<double>(p.x - arc.x), dy = static_cast<double>(arc.y - p.y);
    // For x = rx·cos a, y = ry·sin a, tan a = y·rx / (x·ry), so a is the parameter of the curve
    // point on the ray from the centre through p. The result is the distance along that ray, which
    // is close to the true distance for points near the curve. For centre (100, 80), radius 50 and
    // p = (150, 80): a = 0, the curve point is (50, 0) and the distance is 0.
    const double a = std::atan2(dy * arc.rx, dx * arc.ry);
    const double ex = arc.rx * std::cos(a), ey = arc.ry * std::sin(a);
    return std::hypot(dx - ex, dy - ey);
}

// Counter-clockwise angle of `p` around the arc's centre from its start
// radial, in degrees 0..360 (y grows downwards on the page).
double degrees_from_start(const ArcGeometry& arc, const Point64& p) {
    const double a = std::atan2(static_cast<double>(arc.y - p.y), static_cast<double>(p.x - arc.x));
    // Adding 720 keeps the fmod argument positive. For start 300 and a point at -90°: -90 - 300 +
    // 720 = 330. A point at 0° gives 420 mod 360 = 60, which lies inside a 90° sweep.
    return std::fmod(a * 180.0 / 3.14159265358979323846 - arc.start + 720.0, 360.0);
}

// The expected ends are the rounded points where the start and end rays meet the ellipse. For
// centre (100, 80), radius 50 and start 45°, 50·cos 45° ≈ 35.36 gives (135, 44.64), which rounds
// to (135, 45). For radius 65536 and 225 + 135, the start is 100 - 46341 and 75 + 46341, and the
// end lies at 360°, on the positive x axis.
TEST(ArcEnds, AreThePixelsWhereTheRadialsCrossTheEllipse) {
    struct Case {
        ArcGeometry arc;
        Point64 start, end;
    };
    const Case cases[] = {
        {{100, 80, 50, 50, 0, 90}, {150, 80}, {100, 30}},
        {{100, 80, 50, 50, 90, 90}, {100, 30}, {50, 80}},
        {{100, 80, 50, 50, 45, 90}, {135, 45}, {65, 45}},
        {{100, 80, 70, 30, 30, 130}, {142, 56}, {47, 61}},     // on an ellipse
        {{100, 80, 70, 30, 300, 90}, {117, 109}, {142, 56}},   // through 0
        {{100, 75, 60, 25, 0, 45}, {160, 75}, {123, 52}},
        {{100, 75, 50, 50, 0, 1}, {150, 75}, {150, 74}},
        {{100 - 32768, 75, 32768, 32768, 0, 90}, {100, 75}, {100 - 32768, 75 - 32768}},
        {{100, 75, 65536, 65536, 225, 135}, {-46241, 46416}, {100 + 65536, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arc.start << " + " << c.arc.sweep << ", radii "
                                        << c.arc.rx << " x " << c.arc.ry);
        const ArcEnds ends = arc_ends(c.arc);
        EXPECT_EQ(ends.start.x, c.start.x);
        EXPECT_EQ(ends.start.y, c.start.y);
        EXPECT_EQ(ends.end.x, c.end.x);
        EXPECT_EQ(ends.end.y, c.end.y);
        // The end pieces hold both end pixels and join them to the curve.
        const EndPieces pieces = arc_end_piece_pixels(c.arc);
        ASSERT_GE(pieces.count, 2);
        EXPECT_TRUE(same(pieces.pixels[0], ends.start));
        EXPECT_TRUE(same(pieces.pixels[pieces.count - 1], ends.end));
        for (int i = 0; i < pieces.count; ++i) {
            const Point64& p = pieces.pixels[i];
            EXPECT_LE(off_ellipse(c.arc, p), 1.0) << p.x << ", " << p.y;
            // The Manhattan distance to the nearer end must stay within two piece lengths, so the
            // pieces cannot wander along the curve away from the ends.
            EXPECT_LE((std::min)(std::llabs(p.x - ends.start.x) + std::llabs(p.y - ends.start.y),
                                 std::llabs(p.x - ends.end.x) + std::llabs(p.y - ends.end.y)),
                      static_cast<long long>(2 * end_piece_length))
                << "a piece pixel far from both ends";
        }
    }
}

// A circular arc is r times its sweep in radians, so a quarter of radius 50 is 25π. A quarter of
// an ellipse has no closed form, so it is given to four decimals, and a whole turn is four
// quarters. The absolute 1e-3 leaves slack for the radius-1 case.
TEST(ArcLength, MeasuresAlongTheEllipse) {
    const double pi = 3.14159265358979323846;
    struct Case {
        ArcGeometry arc;
        double length;
    };
    const Case cases[] = {
        {{0, 0, 50, 50, 0, 90}, 25 * pi},
        {{0, 0, 50, 50, 0, 1}, 50 * pi / 180},        // shorter than its ends
        {{0, 0, 50, 50, 1, 2}, 100 * pi / 180},
        {{0, 0, 1, 1, 0, 350}, 350 * pi / 180},       // tiny, nearly whole
        {{0, 0, 60, 25, 0, 90}, 69.6206},             // a quarter of an ellipse
        {{0, 0, 60, 25, 0, 360}, 4 * 69.6206},
        {{0, 0, 65536, 65536, 300, 360}, 2 * pi * 65536},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(arc_length(c.arc), c.length, 1e-3 * c.length + 1e-3)
            << c.arc.start << " + " << c.arc.sweep << ", radii " << c.arc.rx << " x " << c.arc.ry;
}

// Radius 1 sets the threshold: 229° is 3.997 pixels of arc and 230° is 4.014, so the cut between
// short and not short lies between those lengths. On the 1000 × 1 ellipse, the ray from 89° to 90°
// moves only about 0.017 pixels along the flat top. The ray from 0° to 1° runs from (1000, 0)
// round to about (57, 1).
TEST(ArcIsShort, WhenShorterThanItsTwoEndPieces) {
    struct Case {
        ArcGeometry arc;
        bool is_short;
    };
    const Case cases[] = {
        {{100, 75, 50, 50, 0, 1}, true},     {{100, 75, 50, 50, 0, 5}, false},
        {{100, 75, 50, 50, 1, 2}, true},     {{100, 75, 2, 2, 90, 120}, false},
        {{0, 0, 1, 1, 0, 229}, true},        {{0, 0, 1, 1, 0, 230}, false},
        // On an ellipse the same sweep is short at its flat side only.
        {{0, 0, 1000, 1, 89, 1}, true},      {{0, 0, 1000, 1, 0, 1}, false},
        {{0, 0, 65536, 65536, 359, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arc_is_short(c.arc), c.is_short)
            << c.arc.start << " + " << c.arc.sweep << ", radii " << c.arc.rx << " x " << c.arc.ry;
}

// A circle of radius 65536 centred on the page never comes near it, so it gives no parts. Centred
// 65536 to the right, its leftmost point (100, 75) crosses the page, giving one part that holds no
// end. The flat 0..90 case ends at its top, (100, 75), inside the bounds, so only to_end holds.
TEST(ArcPartsNear, RunOnTheEllipseCloseTogetherInsideThePageArea) {
    struct Case {
        ArcGeometry arc;
        size_t parts;
        bool from_start, to_end;  // the first part begins, the last ends, at an end pixel
    };
    const Case cases[] = {
        {{100 - 32768, 75, 32768, 32768, 0, 90}, 1, true, false},
        {{100 - 32768, 75, 32768, 32768, 270, 180}, 1, false, false},
        {{100 - 40000, 75, 40000, 50000, 270, 180}, 1, false, false},
        {{100, 75, 65536, 65536, 10, 360}, 0, false, false},       // round the page
        {{100 + 65536, 75, 65536, 65536, 0, 360}, 1, false, false},  // a whole turn
        {{100, 75 + 60000, 40000, 60000, 60, 60}, 1, false, false},
        {{100, 75 + 40, 65536, 40, 0, 90}, 1, false, true},          // flat
        {{100, 75, 50, 50, 350, 20}, 1, true, true},                // all of it near
        {{100, 75, 50, 50, 0, 360}, 1, true, true},
    };
    // The bounds run 20 pixels beyond each side of the 200 × 160 page that the Arcs fixture uses.
    const Bounds around_page{-20, -20, 220, 180};
    for (const Case& c : cases) {
        const ArcGeometry& arc = c.arc;
        SCOPED_TRACE(testing::Message() << arc.start << " + " << arc.sweep << ", radii " << arc.rx
                                        << " x " << arc.ry);
        const std::vector<std::vector<Point64>> parts = arc_parts_near(arc, around_page);
        ASSERT_EQ(parts.size(), c.parts);
        // An empty result has no front or back to compare with the ends.
        if (parts.empty()) continue;
        const ArcEnds ends = arc_ends(arc);
        EXPECT_EQ(same(parts.front().front(), ends.start), c.from_start);
        EXPECT_EQ(same(parts.back().back(), ends.end), c.to_end);
        for (const std::vector<Point64>& part : parts) {
            ASSERT_GE(part.size(), 2u);
            // Every point on the curve, close to the one before, and further
            // round than the one before.
            double last = -1;
            for (size_t i = 0; i < part.size(); ++i) {
                ASSERT_LE(off_ellipse(arc, part[i]), 0.75) << "point " << i;
                ASSERT_TRUE(part[i].x >= around_page.left && part[i].x <= around_page.right &&
                            part[i].y >= around_page.top && part[i].y <= around_page.bottom)
                    << "point " << i << " is not near the page";
                if (i > 0)
                    ASSERT_LE((std::max)(std::llabs(part[i].x - part[i - 1].x),
                                         std::llabs(part[i].y - part[i - 1].y)),
                              3)
                        << "point " << i;
                const double along = degrees_from_start(arc, part[i]);
                // A whole turn wraps from nearly 360 back to 0 inside a part, so its order is not
                // checked. A rounded end pixel can fall just below 0°, which fmod turns into
                // nearly 360, so end pixels are exempt as well.
                if (arc.sweep < 360 && !same(part[i], ends.start) && !same(part[i], ends.end)) {
                    ASSERT_GT(along, last) << "point " << i;
                    ASSERT_LE(along, arc.sweep) << "point " << i;
                    last = along;
                }
            }
        }
    }
}

// Each test opens a 200 × 160 window and draws in colour 14, which reads back as yellow, on a
// black page.
class Arcs : public pages::WindowTest {
protected:
    void SetUp() override {
        open(200, 160, false, "arcs");
        set_draw_color(14);
        set_fill_style(1, 0x0000FF);
    }
    pages::Snapshot shot() { return pages::page_snapshot(*state, 0); }
    // Clears the page and the screen with it: the background is black.
    void clear() { clear_page(); }
};

// Each case clears the page first, so a pixel lit by an earlier case cannot satisfy a later check.
// The -60..30 case has the same ends as the geometry 300 + 90 in ArcEnds, and each pie must light
// the same end pixels as the arc of the same angles. The screen is compared only once, after the
// last draw.
TEST_F(Arcs, ArcsAndPieOutlinesLightBothEndPixelsInEveryThickness) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        int start_x, start_y, end_x, end_y;
    };
    const Case cases[] = {
        {"arc 0..90", [] { draw_arc(100, 80, 0, 90, 50); }, 150, 80, 100, 30},
        {"arc 90..180", [] { draw_arc(100, 80, 90, 180, 50); }, 100, 30, 50, 80},
        {"arc 45..135", [] { draw_arc(100, 80, 45, 135, 50); }, 135, 45, 65, 45},
        {"arc -60..30 through 0", [] { draw_elliptical_arc(100, 80, -60, 30, 70, 30); },
         117, 109, 142, 56},
        {"elliptical arc 30..160", [] { draw_elliptical_arc(100, 80, 30, 160, 70, 30); },
         142, 56, 47, 61},
        {"pie 0..90", [] { fill_pie(100, 80, 0, 90, 50); }, 150, 80, 100, 30},
        {"pie 45..135", [] { fill_pie(100, 80, 45, 135, 50); }, 135, 45, 65, 45},
        {"elliptical pie 30..160", [] { fill_elliptical_pie(100, 80, 30, 160, 70, 30); },
         142, 56, 47, 61},
    };
    struct Pen {
        int style, thickness;
    };
    for (const Pen pen : {Pen{0, 1}, Pen{0, 3}, Pen{3, 1}, Pen{1, 4}}) {
        set_line_style(pen.style, 0, pen.thickness);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", style " << pen.style << ", thickness "
                                            << pen.thickness);
            clear();
            c.draw();
            const pages::Snapshot s = shot();
            EXPECT_EQ(s.at(c.start_x, c.start_y), yellow) << "start pixel";
            EXPECT_EQ(s.at(c.end_x, c.end_y), yellow) << "end pixel";
        }
    }
    pages::expect_screen_shows_page(*state, 0);
}

// The 720..721 case must reduce to 0..1 and light the same two pixels. At radius 2, 90° and 91°
// both round to (100, 73), a single pixel. The box for 0..1 at thickness 3 is x 147..153 and y
// 71..78, and any lit pixel outside it fails at once.
TEST_F(Arcs, ArcsShorterThanTheirEndsLightThemAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        int start_x, start_y, end_x, end_y;
    };
    const Case cases[] = {
        {"0..1", [] { draw_arc(100, 75, 0, 1, 50); }, 150, 75, 150, 74},
        {"720..721", [] { draw_arc(100, 75, 720, 721, 50); }, 150, 75, 150, 74},
        {"1..2", [] { draw_arc(100, 75, 1, 2, 50); }, 150, 74, 150, 73},
        {"elliptical 0..1", [] { draw_elliptical_arc(100, 80, 0, 1, 60, 25); }, 160, 80, 160, 79},
        {"90..91 of radius 2", [] { draw_arc(100, 75, 90, 91, 2); }, 100, 73, 100, 73},
    };
    struct Pen {
        int style, thickness;
    };
    for (const Pen pen : {Pen{0, 1}, Pen{0, 3}, Pen{1, 1}}) {
        set_line_style(pen.style, 0, pen.thickness);
        const int thickness = pen.thickness;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", style " << pen.style << ", thickness "
                                            << thickness);
            clear();
            c.draw();
            const pages::Snapshot s = shot();
            EXPECT_EQ(s.at(c.start_x, c.start_y), yellow) << "start pixel";
            EXPECT_EQ(s.at(c.end_x, c.end_y), yellow) << "end pixel";
            // Nothing beyond the pen's reach of the line between the ends.
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 200; ++x) {
                    if (s.at(x, y) == black) continue;
                    const bool close_by = x >= (std::min)(c.start_x, c.end_x) - thickness &&
                                      x <= (std::max)(c.start_x, c.end_x) + thickness &&
                                      y >= (std::min)(c.start_y, c.end_y) - thickness &&
                                      y <= (std::max)(c.start_y, c.end_y) + thickness;
                    ASSERT_TRUE(close_by) << "lit at " << x << ", " << y;
                }
        }
    }
}

// Arcs whose radius takes their box beyond the 16-bit range, around_page their
// extreme points: the page sees an almost straight run of the curve.
TEST_F(Arcs, RadiiBeyondTheSixteenBitRangeDrawTheirPartOfTheCurve) {
    // At radius 32767 the 0° end is (100, 75). At the top row the curve lies 75²/(2·32767) ≈ 0.086
    // pixels left of x = 100, so it rounds onto the column, and the page sees a straight run from
    // 0 to 75.
    struct Case {
        const char* name;
        std::function<void()> draw;
        bool column;        // a column x = at, else a row y = at
        int at, from, to;   // lit along it from..to, nothing else on the page
    };
    const Case cases[] = {
        {"32,767, 0..90", [] { draw_arc(100 - 32767, 75, 0, 90, 32767); }, true, 100, 0, 75},
        {"32,768, 0..90", [] { draw_arc(100 - 32768, 75, 0, 90, 32768); }, true, 100, 0, 75},
        {"32,768, -90..90", [] { draw_arc(100 - 32768, 75, -90, 90, 32768); }, true, 100, 0, 159},
        {"65,536, 270..0", [] { draw_arc(100 - 65536, 75, 270, 0, 65536); }, true, 100, 75, 159},
        {"65,536, 90..270",
         [] { draw_arc(100 + 65536, 75, 90, 270, 65536); }, true, 100, 0, 159},
        {"elliptical, -90..90",
         [] { draw_elliptical_arc(100 - 40000, 75, -90, 90, 40000, 50000); }, true, 100, 0, 159},
        {"elliptical, flat, 60..120",
         [] { draw_elliptical_arc(100, 75 + 60000, 60, 120, 40000, 60000); }, false, 75, 0, 199},
        {"elliptical, 0..90, wide",
         [] { draw_elliptical_arc(100, 75 + 40, 0, 90, 65536, 40); }, false, 75, 100, 199},
    };
    for (int thickness : {1, 3}) {
        set_line_style(0, 0, thickness);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", thickness " << thickness);
            clear();
            // The error code is cleared so that any error read afterwards comes from this draw
            // alone.
            state->error_code = 0;
            c.draw();
            EXPECT_EQ(get_error_code(), 0);
            const pages::Snapshot s = shot();
            // A thickness of 3 allows one pixel on either side of the expected run; a thickness of
            // 1 allows none.
            const int reach = thickness / 2;
            int stray = 0, missing = 0;
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 200; ++x) {
                    const int across = c.column ? x : y, along = c.column ? y : x;
                    const bool on = std::abs(across - c.at) <= reach && along >= c.from - reach &&
                                    along <= c.to + reach;
                    // The expected run itself must be fully yellow, the band within reach of it
                    // may hold anything, and every pixel beyond the band must stay black.
                    if (across == c.at && along >= c.from && along <= c.to)
                        missing += s.at(x, y) != yellow;
                    else if (!on)
                        stray += s.at(x, y) != black;
                }
            EXPECT_EQ(missing, 0);
            EXPECT_EQ(stray, 0);
        }
    }
    pages::expect_screen_shows_page(*state, 0);
}

}  // namespace
