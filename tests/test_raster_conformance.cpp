// The core's rasteriser against GDI: every case is drawn twice with the same
// drawing state and the same seam arguments, through GDI on page 0 of a real
// window and through raster:: on page 1, and the pages are compared. Prints
// the agreement per case as a table; fails on a regression: one-pixel lines,
// rectangles, bars, fill styles, pixels and polygons identical; curves and
// thick lines at least 99.5% of the union of lit pixels identical and no
// differing pixel farther than one pixel from the other side's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/arcs.h"
#include "core/geometry.h"
#include "core/lines.h"
#include "core/raster/raster.h"
#include "core/raster_calls.h"
#include "graphics.h"
#include "core/backend.h"
#include "support/test_support.h"

namespace {

constexpr int page_width = 640;
constexpr int page_height = 480;
// What both pages hold before a case: a colour no case draws with.
constexpr std::uint32_t ground = 0x00123456;

enum class Rule {
    exact,  // every pixel identical
    close,  // curves and thick lines: 99.5% of the union, no pixel off by more than one
};

// One side of a case: the seam's drawing calls, through GDI or the raster.
class Canvas {
public:
    Canvas(WindowState& state, const raster::Surface* surface) : state_(state), surface_(surface) {}

    void line(int x1, int y1, int x2, int y2, bool light_end = true,
              const std::vector<int>& extra = {}) {
        const int count = static_cast<int>(extra.size() / 2);
        const int* xy = extra.empty() ? nullptr : extra.data();
        if (surface_)
            raster_calls::draw_line(*surface_, state_, true, x1, y1, x2, y2, light_end, xy, count);
        else
            ASSERT_TRUE(platform_draw_line(state_, true, x1, y1, x2, y2, light_end, xy, count));
    }
    void pixels(const std::vector<int>& xy) {
        const int count = static_cast<int>(xy.size() / 2);
        if (surface_)
            raster_calls::draw_line(*surface_, state_, false, 0, 0, 0, 0, false, xy.data(), count);
        else
            ASSERT_TRUE(platform_draw_line(state_, false, 0, 0, 0, 0, false, xy.data(), count));
    }
    // A line as the public call hands it on: planned (clipped) by the core.
    void planned_line(long long x1, long long y1, long long x2, long long y2) {
        const int style = state_.stock_pen ? 0 : state_.line_style;
        const int thickness = state_.stock_pen ? 1 : state_.line_thickness;
        const LinePlan plan = plan_line(x1, y1, x2, y2, style, state_.line_pattern, thickness,
                                        page_bounds(state_, 0));
        if (!plan.draws && plan.extra_count == 0) return;
        if (surface_)
            raster_calls::draw_line(*surface_, state_, plan.draws, plan.x1, plan.y1, plan.x2,
                                    plan.y2, plan.light_end, plan.extra_xy, plan.extra_count);
        else
            ASSERT_TRUE(platform_draw_line(state_, plan.draws, plan.x1, plan.y1, plan.x2,
                                           plan.y2, plan.light_end, plan.extra_xy,
                                           plan.extra_count));
    }
    void points(const std::vector<int>& xy, PointsShape shape) {
        const int count = static_cast<int>(xy.size() / 2);
        if (surface_)
            raster_calls::draw_points(*surface_, state_, xy.data(), count, shape);
        else
            ASSERT_TRUE(platform_draw_points(state_, xy.data(), count, shape));
    }
    // A polygon as the public call hands it on: clipped by the core to the
    // page grown by the pen's reach.
    void clipped_polygon(const std::vector<Point64>& corners, PointsShape shape) {
        const int thickness = state_.stock_pen ? 1 : state_.line_thickness;
        const std::vector<Point64> part =
            clip_polygon(corners, page_bounds(state_, join_reach(thickness) + 2));
        std::vector<int> xy;
        for (const Point64& p : part) {
            xy.push_back(static_cast<int>(p.x));
            xy.push_back(static_cast<int>(p.y));
        }
        if (!xy.empty()) points(xy, shape);
    }
    // An ellipse, arc or pie around (x, y) as the public calls hand it on:
    // an arc or pie with the pixels of its end pieces to light after it, and
    // an arc shorter than its end pieces as the line between its end pixels.
    void curve(CurveShape shape, int x, int y, int rx, int ry, int from = 0, int to = 360) {
        const ArcSweep sweep = arc_sweep(from, to);
        int sx = 0, sy = 0, ex = 0, ey = 0;
        std::vector<int> lit;
        if (shape == CurveShape::arc || shape == CurveShape::pie) {
            const ArcGeometry arc{x, y, rx, ry, sweep.start, sweep.sweep};
            if (shape == CurveShape::arc && arc_is_short(arc)) {
                const ArcEnds ends = arc_ends(arc);
                planned_line(ends.start.x, ends.start.y, ends.end.x, ends.end.y);
                pixels({static_cast<int>(ends.start.x), static_cast<int>(ends.start.y),
                        static_cast<int>(ends.end.x), static_cast<int>(ends.end.y)});
                return;
            }
            const EndPieces pieces = arc_end_piece_pixels(arc);
            for (int i = 0; i < pieces.count; ++i) {
                lit.push_back(static_cast<int>(pieces.pixels[i].x));
                lit.push_back(static_cast<int>(pieces.pixels[i].y));
            }
            const ArcRadials radials = arc_radials(x, y, sweep);
            sx = radials.start_x;
            sy = radials.start_y;
            ex = radials.end_x;
            ey = radials.end_y;
        }
        const Box box{x - rx, y - ry, x + rx + 1, y + ry + 1};
        const int count = static_cast<int>(lit.size() / 2);
        const int* xy = lit.empty() ? nullptr : lit.data();
        if (surface_)
            raster_calls::draw_curve(*surface_, state_, shape, box, sx, sy, ex, ey, xy, count);
        else
            ASSERT_TRUE(platform_draw_curve(state_, shape, box, sx, sy, ex, ey, xy, count));
    }
    void bar(int left, int top, int right, int bottom) {
        const Box area{left, top, right, bottom};
        if (surface_)
            raster_calls::fill_bar(*surface_, state_, area);
        else
            ASSERT_TRUE(platform_fill_bar(state_, area));
    }
    void clear(const Box* area) {
        if (surface_)
            raster::clear_page(*surface_, state_, area);
        else
            ASSERT_TRUE(platform_clear_page(state_, area));
    }

private:
    WindowState& state_;
    const raster::Surface* surface_;
};

// Where GDI under Wine departs from the library's rule, the raster follows
// the rule; such a case is held to a floor, the agreement measured when the
// departure was explained in docs/conformance.md, so that a regression of
// the raster still fails it.
struct Departure {
    const char* why;  // the key of its explanation in docs/conformance.md
    double share;     // at least this share of the union identical
    int farthest;     // no differing pixel farther than this
};

struct Case {
    std::string name;
    Rule rule;
    std::function<void()> setup;  // drawing state, on top of the defaults below
    std::function<void(Canvas&)> draw;
    const Departure* departure = nullptr;
};

// Wine's wide pens light a band up to a pixel or two wider than the pen's
// square-capped rectangle on slanting lines, and so on their joins: each
// thickness 2..12 held to what was measured (docs/conformance.md).
const Departure wide_pens[] = {
    {"wide pens", 0.905, 1}, {"wide pens", 0.83, 3},  {"wide pens", 0.93, 3},
    {"wide pens", 0.91, 3},  {"wide pens", 0.935, 1}, {"wide pens", 0.92, 4},
    {"wide pens", 0.955, 2}, {"wide pens", 0.945, 3}, {"wide pens", 0.955, 2},
    {"wide pens", 0.96, 5},  {"wide pens", 0.97, 2},
};
const Departure wide_dashes{"wide pens", 0.74, 2};
// Thickness 5 lines, outlines and a point drawn with each drawing operation.
const Departure wide_pens_combined{"wide pens", 0.90, 4};
// Wine's wide pen on an ellipse: a ring a fraction of a pixel wider outside.
const Departure wide_ring{"wide pens", 0.875, 1};
// Wine's wide pen on a dashed curve: the ring's band as above, and its
// dashes up to a pixel or two further on along the curve.
const Departure wide_dashed_ring{"wide pens", 0.80, 3};
// Wine ends a pie's radii at its own end points, not where the radials cross
// the ellipse; an arc across 0 degrees passes a pixel beside the rule's.
const Departure arc_ends{"arc ends", 0.985, 1};
const Departure pie_ends{"arc ends", 0.97, 1};
// Dashed arcs and pies: the end pixels, lit by the rule even in a gap of the
// dashes, and the pies' radii.
const Departure dashed_arc_ends{"arc ends", 0.99, 2};
// Pies of a degree or less: the radii are most of what is drawn.
const Departure tiny_pie_ends{"arc ends", 0.25, 1};
// Wine's ellipse in a box three pixels wide stops short of its top and bottom.
const Departure narrow_ellipse{"narrow ellipses", 0.99, 2};

// The agreement of the two pages.
struct Agreement {
    long long lit = 0;        // pixels drawn on either page
    long long identical = 0;  // of those, identical on both
    int farthest = 0;         // Chebyshev distance of the worst differing pixel to the other shape
    double share() const { return lit == 0 ? 1.0 : static_cast<double>(identical) / lit; }
};

// Distance (Chebyshev, up to `limit`) from (x, y) to the nearest pixel of
// `shape` that is lit; limit + 1 when none is that near.
int distance_to(const std::vector<std::uint32_t>& shape, int x, int y, int limit) {
    for (int d = 0; d <= limit; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx) {
                if ((std::max)(std::abs(dx), std::abs(dy)) != d) continue;
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= page_width || py >= page_height) continue;
                if (shape[static_cast<size_t>(py) * page_width + px] != ground) return d;
            }
    return limit + 1;
}

Agreement compare(const std::vector<std::uint32_t>& gdi, const std::vector<std::uint32_t>& ours) {
    Agreement a;
    for (int y = 0; y < page_height; ++y)
        for (int x = 0; x < page_width; ++x) {
            const size_t i = static_cast<size_t>(y) * page_width + x;
            if (gdi[i] == ground && ours[i] == ground) continue;
            ++a.lit;
            if (gdi[i] == ours[i]) {
                ++a.identical;
                continue;
            }
            // A pixel only one side drew is measured to the other side's shape.
            const bool ours_only = ours[i] != ground && gdi[i] == ground;
            const int d = ours_only ? distance_to(gdi, x, y, 8)
                          : ours[i] == ground ? distance_to(ours, x, y, 8)
                                              : 0;  // both lit, in other colours
            a.farthest = (std::max)(a.farthest, d);
        }
    return a;
}

// Prints the neighbourhood of the first differing pixel: '#' lit alike on
// both pages, 'G' lit by GDI only, 'R' by the raster only, 'x' lit in other
// colours, '.' by neither.
void show_difference(const std::vector<std::uint32_t>& gdi, const std::vector<std::uint32_t>& ours) {
    size_t first = 0;
    while (first < gdi.size() && gdi[first] == ours[first]) ++first;
    if (first == gdi.size()) return;
    const int fx = static_cast<int>(first % page_width), fy = static_cast<int>(first / page_width);
    std::printf("first difference at (%d, %d): GDI %06X, raster %06X\n", fx, fy,
                static_cast<unsigned>(gdi[first]), static_cast<unsigned>(ours[first]));
    for (int y = (std::max)(fy - 6, 0); y < (std::min)(fy + 10, page_height); ++y) {
        std::string row;
        for (int x = (std::max)(fx - 20, 0); x < (std::min)(fx + 20, page_width); ++x) {
            const size_t i = static_cast<size_t>(y) * page_width + x;
            const bool g = gdi[i] != ground, r = ours[i] != ground;
            row += gdi[i] == ours[i] ? (g ? '#' : '.') : (g && r ? 'x' : g ? 'G' : 'R');
        }
        std::printf("  %4d %s\n", y, row.c_str());
    }
}

class RasterConformance : public test::WindowTest {
protected:
    void SetUp() override {
        open(page_width, page_height, false, "raster conformance");
        std::printf("\n| case | rule | lit pixels | identical | share | farthest | goal |\n"
                    "|---|---|---:|---:|---:|---:|---|\n");
    }

    // Both pages in the ground colour, the drawing state back to the
    // defaults of every case.
    void prepare(const Case& c) {
        prepare_state(c);
        for (int page = 0; page < 2; ++page) fill_page(page, ground);
    }

    void prepare_state(const Case& c) {
        set_draw_operation(IMAGE_COPY);
        set_viewport(0, 0, page_width, page_height, 0);
        set_draw_color(14);
        set_background_color(1);
        set_line_style(0, 0, 1);
        set_fill_style(1, 4);
        if (c.setup) c.setup();
    }

    void fill_page(int page, std::uint32_t pixel) {
        const test::PagesHeld held(*state);
        GdiFlush();
        std::uint32_t* bits = test::platform(*state).page_bits[page];
        std::fill(bits, bits + page_width * page_height, pixel);
    }

    std::vector<std::uint32_t> read_page(int page) {
        const test::PagesHeld held(*state);
        GdiFlush();
        const std::uint32_t* bits = test::platform(*state).page_bits[page];
        std::vector<std::uint32_t> pixels(bits, bits + page_width * page_height);
        // The pixels' unused top byte is no colour (GDI's NOT of the pen sets it).
        for (std::uint32_t& pixel : pixels) pixel &= 0x00FFFFFFu;
        return pixels;
    }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            prepare(c);
            Canvas gdi(*state, nullptr);
            c.draw(gdi);
            prepare_state(c);  // what the drawing changed on the way
            {
                const test::PagesHeld held(*state);
                // The raster side takes the record's drawing operation as
                // the core's own calls do.
                const raster::Surface surface{test::platform(*state).page_bits[1], page_width,
                                              page_height, page_width};
                Canvas ours(*state, &surface);
                c.draw(ours);
            }
            const Agreement a = compare(read_page(0), read_page(1));
            const bool goal = c.rule == Rule::exact ? a.identical == a.lit
                                                    : a.share() >= 0.995 && a.farthest <= 1;
            std::printf("| %s | %s | %lld | %lld | %.2f%% | %d | %s |\n", c.name.c_str(),
                        c.rule == Rule::exact ? "identical" : "close", a.lit, a.identical,
                        100.0 * a.share(), a.farthest,
                        goal ? "met" : c.departure ? c.departure->why : "MISSED");
            EXPECT_GT(a.lit, 0) << "the case draws nothing";
            if (goal) continue;
            show_difference(read_page(0), read_page(1));
            if (c.departure) {
                EXPECT_GE(a.share(), c.departure->share);
                EXPECT_LE(a.farthest, c.departure->farthest);
            } else if (c.rule == Rule::exact) {
                EXPECT_EQ(a.identical, a.lit);
            } else {
                EXPECT_GE(a.share(), 0.995);
                EXPECT_LE(a.farthest, 1);
            }
        }
    }
};

// Lines from the centres of a grid of cells, one direction per cell: every
// octant, and the ties between two pixels.
void line_fan(Canvas& c, bool light_end, int reach) {
    const int cell = 2 * reach + 4;
    int n = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx, ++n) {
            const int x = 4 + reach + (n % 22) * cell, y = 4 + reach + (n / 22) * cell;
            c.line(x, y, x + dx, y + dy, light_end);
        }
}

TEST_F(RasterConformance, LinesRectanglesPixelsAndClipping) {
    std::vector<Case> cases = {
        {"thin lines, every direction to 6, end left out", Rule::exact, nullptr,
         [](Canvas& c) { line_fan(c, false, 6); }},
        {"thin lines, every direction to 6, end lit", Rule::exact, nullptr,
         [](Canvas& c) { line_fan(c, true, 6); }},
        {"thin long lines", Rule::exact, nullptr,
         [](Canvas& c) {
             for (int i = 0; i < 24; ++i) {
                 c.line(320, 240, 320 + (i * 97) % 600 - 300, 240 + (i * 53) % 440 - 220);
                 c.line(5 + i, 470 - i * 7, 630 - i * 3, 3 + i * 11, false);
             }
         }},
    };
    const int patterns[] = {0xAAAA, 0x00FF, 0x8001, 0x0001, 0xF0F0, 0x3FFC, 0x0000};
    for (int style = 1; style <= 4; ++style)
        for (int pattern : patterns) {
            if (style < 4 && pattern != patterns[0]) continue;  // the pattern is for style 4
            cases.push_back({"thin style " + std::to_string(style) +
                                 (style == 4 ? " pattern " + std::to_string(pattern) : ""),
                             Rule::exact, [=] { set_line_style(style, pattern, 1); },
                             [](Canvas& c) {
                                 line_fan(c, true, 6);
                                 c.line(10, 300, 600, 330);
                                 c.line(10, 470, 40, 350, false);
                             }});
        }
    const std::vector<Case> more = {
        {"dashed line with pixels before its start", Rule::exact,
         [] { set_line_style(4, 0x0F0F, 1); },
         [](Canvas& c) { c.line(20, 20, 300, 40, true, {10, 10, 11, 10, 12, 10}); }},
        {"pixels on and off the page", Rule::exact, nullptr,
         [](Canvas& c) {
             c.pixels({0, 0, 639, 479, -1, 5, 640, 5, 5, -1, 5, 480, 100, 100, INT_MIN, INT_MAX});
         }},
        {"rectangles, thin pens", Rule::exact, nullptr,
         [](Canvas& c) {
             c.points({10, 10, 100, 10, 100, 60, 10, 60}, PointsShape::outline);
             c.points({120, 10, 121, 10, 121, 11, 120, 11}, PointsShape::outline);
             set_line_style(1, 0, 1);
             c.points({10, 100, 200, 100, 200, 160, 10, 160}, PointsShape::outline);
             set_line_style(4, 0x9249, 1);
             c.points({220, 100, 400, 100, 400, 200, 220, 200}, PointsShape::outline);
         }},
        {"polylines, thin pens", Rule::exact, nullptr,
         [](Canvas& c) {
             c.points({10, 10, 200, 50, 30, 120, 30, 120, 300, 300}, PointsShape::polyline);
             set_line_style(2, 0, 1);
             c.points({310, 10, 600, 50, 330, 120, 630, 300}, PointsShape::polyline);
             set_line_style(4, 0xC3C3, 1);
             c.points({10, 310, 200, 350, 30, 420, 300, 470}, PointsShape::polyline);
         }},
        {"lines clipped by a moved viewport", Rule::exact,
         [] { set_viewport(100, 80, 400, 300, 1); },
         [](Canvas& c) {
             line_fan(c, true, 6);
             c.line(-50, -40, 500, 400);
         }},
        {"lines near the int limits, planned by the core", Rule::exact, nullptr,
         [](Canvas& c) {
             c.planned_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
             c.planned_line(INT_MIN, 100, INT_MAX, 101);
             c.planned_line(300, INT_MIN, 301, INT_MAX);
             set_line_style(1, 0, 1);
             c.planned_line(INT_MAX, 200, INT_MIN, 300);
         }},
        {"page clear, whole and part, with a moved viewport", Rule::exact,
         [] { set_viewport(50, 50, 300, 300, 1); },
         [](Canvas& c) {
             set_background_color(3);
             const Box part{10, 20, 200, 100};
             c.clear(&part);
         }},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    run(cases);
}

TEST_F(RasterConformance, BarsAndPolygonsInEveryFillStyle) {
    std::vector<Case> cases;
    for (int style = 0; style < 12; ++style) {
        cases.push_back({"bars, fill style " + std::to_string(style), Rule::exact,
                         [=] { set_fill_style(style, 12); },
                         [](Canvas& c) {
                             c.bar(3, 5, 120, 77);
                             c.bar(200, 201, 203, 202);
                             c.bar(-10, 400, 650, 490);
                         }});
        cases.push_back({"polygons, fill style " + std::to_string(style), Rule::exact,
                         [=] { set_fill_style(style, 12); },
                         [](Canvas& c) {
                             // A star (crossing edges), a concave shape with a
                             // repeated point, a thin sliver.
                             c.points({100, 10, 160, 190, 10, 70, 190, 70, 40, 190},
                                      PointsShape::filled);
                             c.points({250, 20, 400, 20, 400, 20, 330, 90, 400, 160, 250, 160},
                                      PointsShape::filled);
                             c.points({420, 10, 630, 13, 421, 12}, PointsShape::filled);
                         }});
    }
    const std::vector<Case> more = {
        {"bars with a moved, clipping viewport", Rule::exact,
         [] {
             set_viewport(37, 21, 300, 200, 1);
             set_fill_style(8, 2);
         },
         [](Canvas& c) { c.bar(-20, -20, 400, 100); }},
        {"polygons without a pen: the fill alone", Rule::exact,
         [] {
             set_line_style(4, 0, 1);
             set_fill_style(1, 2);
         },
         [](Canvas& c) {
             c.points({100, 10, 160, 190, 10, 70, 190, 70, 40, 190}, PointsShape::filled);
             c.points({250, 20, 400, 35, 330, 90, 410, 170, 251, 160}, PointsShape::filled);
             c.points({420, 10, 630, 13, 421, 12}, PointsShape::filled);
             c.points({20, 300, 25, 300, 25, 305, 20, 305}, PointsShape::filled);
         }},
        {"polygons near the int limits, clipped by the core", Rule::exact, nullptr,
         [](Canvas& c) {
             c.clipped_polygon({{INT_MIN, INT_MIN}, {INT_MAX, 0}, {100, INT_MAX}},
                               PointsShape::filled);
         }},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    run(cases);
}

TEST_F(RasterConformance, ThickLinesAndOutlines) {
    std::vector<Case> cases;
    for (int t = 2; t <= 12; ++t) {
        cases.push_back({"thick lines, thickness " + std::to_string(t), Rule::close,
                         [=] { set_line_style(0, 0, t); },
                         [](Canvas& c) {
                             c.line(30, 30, 300, 30);
                             c.line(30, 60, 30, 300);
                             c.line(60, 60, 300, 200);
                             c.line(60, 300, 200, 100);
                             c.line(400, 400, 400, 400);
                             c.points({350, 40, 600, 40, 600, 200, 350, 200}, PointsShape::outline);
                             c.points({350, 250, 600, 300, 380, 350, 620, 460},
                                      PointsShape::polyline);
                         },
                         &wide_pens[t - 2]});
    }
    for (int style = 1; style <= 4; ++style)
        cases.push_back({"thick dashed lines, style " + std::to_string(style), Rule::close,
                         [=] { set_line_style(style, 0x33FF, 3); },
                         [](Canvas& c) {
                             c.line(30, 30, 600, 30);
                             c.line(30, 60, 30, 400);
                             c.line(60, 60, 500, 300);
                         },
                         &wide_dashes});
    run(cases);
}

TEST_F(RasterConformance, CirclesEllipsesArcsAndPies) {
    std::vector<Case> cases;
    // (Radius 0 never reaches the seam: the core draws it as a line.)
    for (int r : {1, 2, 3, 4, 5, 7, 10, 15, 20, 33, 50, 100, 200, 500})
        cases.push_back({"circle, radius " + std::to_string(r), Rule::close, nullptr,
                         [=](Canvas& c) {
                             c.curve(CurveShape::ellipse, 320, (std::max)(240, 20 + r), r, r);
                         }});
    for (int r : {3, 10, 50, 200})
        cases.push_back({"filled circle, radius " + std::to_string(r), Rule::close,
                         [] { set_fill_style(7, 2); },
                         [=](Canvas& c) { c.curve(CurveShape::filled_ellipse, 320, 240, r, r); }});
    const std::vector<Case> more = {
        {"ellipses", Rule::close, nullptr,
         [](Canvas& c) {
             c.curve(CurveShape::ellipse, 100, 100, 90, 30);
             c.curve(CurveShape::ellipse, 300, 200, 20, 150);
             c.curve(CurveShape::ellipse, 500, 100, 1, 7);
             c.curve(CurveShape::filled_ellipse, 500, 350, 100, 60);
         },
         &narrow_ellipse},
        {"thick circles", Rule::close, [] { set_line_style(0, 0, 5); },
         [](Canvas& c) {
             c.curve(CurveShape::ellipse, 150, 150, 100, 100);
             c.curve(CurveShape::ellipse, 450, 300, 120, 40);
         },
         &wide_ring},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    // Dashed curves: one-pixel pens step the cycle along the outline from 0
    // degrees (an arc: from its start) counter-clockwise; thick pens lay the
    // dashes along the curve.
    for (int style = 1; style <= 4; ++style) {
        const std::string name = "style " + std::to_string(style);
        cases.push_back({"dashed ellipses, " + name, Rule::close,
                         [=] { set_line_style(style, 0x33F1, 1); },
                         [](Canvas& c) {
                             c.curve(CurveShape::ellipse, 100, 100, 90, 30);
                             c.curve(CurveShape::ellipse, 300, 200, 20, 150);
                             c.curve(CurveShape::ellipse, 500, 100, 50, 50);
                             c.curve(CurveShape::ellipse, 500, 300, 3, 2);
                         }});
        cases.push_back({"dashed arcs and pies, " + name, Rule::close,
                         [=] {
                             set_line_style(style, 0x33F1, 1);
                             set_fill_style(1, 2);
                         },
                         [](Canvas& c) {
                             c.curve(CurveShape::arc, 120, 120, 100, 100, 30, 200);
                             c.curve(CurveShape::arc, 420, 120, 150, 80, 300, 100);
                             c.curve(CurveShape::pie, 300, 350, 120, 100, 45, 300);
                         },
                         &dashed_arc_ends});
        cases.push_back({"thick dashed ellipses, arcs and pies, " + name, Rule::close,
                         [=] {
                             set_line_style(style, 0x33F1, 3);
                             set_fill_style(1, 2);
                         },
                         [](Canvas& c) {
                             c.curve(CurveShape::ellipse, 150, 150, 100, 100);
                             c.curve(CurveShape::ellipse, 450, 300, 120, 40);
                             c.curve(CurveShape::arc, 450, 120, 150, 80, 30, 200);
                             c.curve(CurveShape::pie, 150, 380, 90, 60, 100, 350);
                         },
                         &wide_dashed_ring});
    }
    const int sweeps[][2] = {{0, 1}, {350, 10}, {0, 90}, {45, 135}, {90, 300}, {10, 359}, {200, 201}};
    for (const auto& s : sweeps) {
        const int from = s[0], to = s[1];
        const bool tiny = arc_sweep(from, to).sweep <= 1;
        cases.push_back({"arcs " + std::to_string(from) + ".." + std::to_string(to), Rule::close,
                         nullptr, [=](Canvas& c) {
                             c.curve(CurveShape::arc, 120, 120, 100, 100, from, to);
                             c.curve(CurveShape::arc, 420, 300, 150, 80, from, to);
                         },
                         from > to ? &arc_ends : nullptr});
        cases.push_back({"pies " + std::to_string(from) + ".." + std::to_string(to), Rule::close,
                         [] { set_fill_style(1, 2); }, [=](Canvas& c) {
                             c.curve(CurveShape::pie, 120, 120, 100, 100, from, to);
                             c.curve(CurveShape::pie, 420, 300, 150, 80, from, to);
                         },
                         tiny ? &tiny_pie_ends : &pie_ends});
    }
    run(cases);
}

// Each drawing operation over the ground colour (not black, so AND and OR
// show): GDI's mix modes and pattern operations against the raster's
// combining, with the copy cases' rules.
TEST_F(RasterConformance, EveryDrawingOperation) {
    const struct {
        int operation;
        const char* name;
    } operations[] = {{IMAGE_XOR, "XOR"}, {IMAGE_OR, "OR"}, {IMAGE_AND, "AND"}, {IMAGE_NOT, "NOT"}};
    std::vector<Case> cases;
    for (const auto& op : operations) {
        const int operation = op.operation;
        const std::string name = op.name;
        cases.push_back({name + ": thin lines, rectangles, polylines and pixels", Rule::exact,
                         [=] { set_draw_operation(operation); },
                         [](Canvas& c) {
                             line_fan(c, true, 6);
                             c.points({10, 300, 200, 300, 200, 360, 10, 360}, PointsShape::outline);
                             c.points({300, 300, 600, 320, 330, 400, 630, 470},
                                      PointsShape::polyline);
                             c.pixels({5, 470, 9, 470, 9, 470});
                             set_line_style(4, 0xC3C3, 1);
                             c.line(10, 400, 280, 460);
                         }});
        cases.push_back({name + ": bars, solid, hatched and patterned", Rule::exact,
                         [=] { set_draw_operation(operation); },
                         [](Canvas& c) {
                             c.bar(3, 5, 120, 77);
                             set_fill_style(8, 2);
                             c.bar(150, 5, 300, 200);
                             set_fill_style(10, 12);
                             c.bar(-10, 250, 650, 490);
                         }});
        cases.push_back({name + ": filled polygons, thin pen", Rule::exact,
                         [=] {
                             set_draw_operation(operation);
                             set_fill_style(1, 2);
                         },
                         [](Canvas& c) {
                             c.points({100, 10, 160, 190, 10, 70, 190, 70, 40, 190},
                                      PointsShape::filled);
                             c.points({250, 20, 400, 35, 330, 90, 410, 170, 251, 160},
                                      PointsShape::filled);
                         }});
        cases.push_back({name + ": thick lines, outlines and points", Rule::close,
                         [=] {
                             set_draw_operation(operation);
                             set_line_style(0, 0, 5);
                         },
                         [](Canvas& c) {
                             c.line(30, 30, 300, 30);
                             c.line(60, 60, 300, 200);
                             c.line(400, 400, 400, 400);
                             c.points({350, 40, 600, 40, 600, 200, 350, 200}, PointsShape::outline);
                             c.points({350, 250, 600, 300, 380, 350, 620, 460},
                                      PointsShape::polyline);
                         },
                         &wide_pens_combined});
        cases.push_back({name + ": circles and ellipses", Rule::close,
                         [=] {
                             set_draw_operation(operation);
                             set_fill_style(7, 2);
                         },
                         [](Canvas& c) {
                             c.curve(CurveShape::ellipse, 120, 120, 100, 100);
                             c.curve(CurveShape::filled_ellipse, 450, 300, 120, 60);
                         }});
        cases.push_back({name + ": arcs and pies", Rule::close,
                         [=] {
                             set_draw_operation(operation);
                             set_fill_style(1, 2);
                         },
                         [](Canvas& c) {
                             c.curve(CurveShape::arc, 120, 120, 100, 100, 45, 135);
                             c.curve(CurveShape::pie, 420, 300, 150, 80, 90, 300);
                         },
                         &arc_ends});
    }
    run(cases);
}

}  // namespace
