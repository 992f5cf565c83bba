// The pure arithmetic of the drawing calls: arc sweeps, touched areas, line
// steps and clipping, polygon clipping, pixel dashes, flood-fill spans and
// the colour value a pixel reads back as.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/colors.h"
#include "core/flood_fill.h"
#include "core/geometry.h"
#include "core/line_style.h"
#include "core/lines.h"
#include "core/pixels.h"

namespace {

TEST(ArcSweep, AnglesReduceAndRunCounterClockwise) {
    struct Case {
        int start, end, want_start, want_sweep;
    };
    const Case cases[] = {
        {0, 90, 0, 90},     {90, 0, 90, 270},   {350, 10, 350, 20},  {10, 350, 10, 340},
        {0, 360, 0, 360},   {360, 0, 0, 360},   {45, 45, 45, 0},     {-90, 90, 270, 180},
        {400, 450, 40, 50}, {0, 720, 0, 360},   {-30, 30, 330, 60},
        {INT_MIN, INT_MAX, ((INT_MIN % 360) + 360) % 360, 360},
        {INT_MAX, INT_MAX, INT_MAX % 360, 0},
    };
    for (const Case& c : cases) {
        const ArcSweep got = arc_sweep(c.start, c.end);
        EXPECT_EQ(got.start, c.want_start) << c.start << ".." << c.end;
        EXPECT_EQ(got.sweep, c.want_sweep) << c.start << ".." << c.end;
    }
}

TEST(PenReach, CoversSquareCapsAndMitredJoins) {
    const int cases[][3] = {{-3, 2, 2}, {0, 2, 2},   {1, 2, 2},    {2, 3, 11},
                            {3, 4, 16}, {9, 8, 46}, {15, 13, 76}, {16, 13, 81}};
    for (const auto& c : cases) {
        EXPECT_EQ(pen_reach(c[0]), c[1]) << "thickness " << c[0];
        EXPECT_EQ(join_reach(c[0]), c[2]) << "thickness " << c[0];
        // The corner of a square cap: half the thickness along both axes.
        EXPECT_GE(pen_reach(c[0]), std::ceil(std::max(c[0], 1) / 2.0 * std::sqrt(2.0)));
    }
}

// A window record of the given page size and viewport origin.
struct Page {
    WindowState state;
    Page(int width, int height, int origin_x = 0, int origin_y = 0) {
        state.width = width;
        state.height = height;
        state.viewport_left = origin_x;
        state.viewport_top = origin_y;
    }
};

TEST(TouchedArea, GrowsByTheReachAndStaysOnThePage) {
    struct Case {
        Bounds shape;
        int reach;
        Box want;
    };
    const std::int64_t big = INT_MAX;
    const Case cases[] = {
        {{10, 10, 10, 50}, 0, {10, 10, 11, 51}},
        {{10, 10, 10, 50}, 9, {1, 1, 20, 60}},        // a 15-pixel line's reach
        {{10, 40, big, 60}, 0, {10, 40, 200, 61}},    // INT_MAX: right is the page's
        {{-big - 1, -big - 1, big, big}, 3, {0, 0, 200, 100}},
        {{300, 10, 400, 20}, 2, {0, 0, 0, 0}},        // off the page: empty
    };
    Page page(200, 100);
    for (const Case& c : cases) {
        const Box got = touched_area(page.state, c.shape, c.reach);
        EXPECT_EQ(got.left, c.want.left);
        EXPECT_EQ(got.top, c.want.top);
        EXPECT_EQ(got.right, c.want.right);
        EXPECT_EQ(got.bottom, c.want.bottom);
    }
    // With the origin moved the area is in viewport coordinates: adding the
    // origin back gives page pixels, without overflow.
    Page moved(200, 100, 50, 20);
    const Box got = touched_area(moved.state, Bounds{0, 0, big, big}, 2);
    EXPECT_EQ(got.left, -2);
    EXPECT_EQ(got.top, -2);
    EXPECT_EQ(got.right, 150);
    EXPECT_EQ(got.bottom, 80);
}

TEST(PlanLine, ClipsToThePageAndKeepsTheDashCycle) {
    const Bounds page{0, 0, 99, 99};
    // Wholly on the page and solid: drawn as given, the end point lit.
    LinePlan plan = plan_line(5, 6, 50, 70, 0, 0, 1, page);
    EXPECT_TRUE(plan.draws);
    EXPECT_EQ(plan.x1, 5);
    EXPECT_EQ(plan.y1, 6);
    EXPECT_EQ(plan.x2, 50);
    EXPECT_EQ(plan.y2, 70);
    EXPECT_TRUE(plan.light_end);

    // Far beyond the page: only the visible part (plus slack) is handed on.
    for (std::int64_t far : {std::int64_t{30000}, std::int64_t{INT_MAX}}) {
        plan = plan_line(0, 0, far, far, 0, 0, 1, page);
        ASSERT_TRUE(plan.draws);
        EXPECT_EQ(plan.x1, 0);
        EXPECT_LE(plan.x2, 110);
        EXPECT_GE(plan.x2, 99);
        EXPECT_EQ(plan.x2, plan.y2);
        EXPECT_FALSE(plan.light_end);
        plan = plan_line(-far, 50, far, 50, 0, 0, 15, page);
        ASSERT_TRUE(plan.draws);
        EXPECT_GE(plan.x1, -20);
        EXPECT_LE(plan.x2, 120);
    }
    // A dashed line clipped at its start resumes at a whole cycle: with
    // pattern 0x00F0 (lit steps 4..7 of 16) it starts at a step 4 + 16 k.
    plan = plan_line(-1000, 10, 50, 10, 4, 0x00F0, 1, page);
    ASSERT_TRUE(plan.draws);
    EXPECT_EQ((plan.x1 + 1000) % 16, 4);
    EXPECT_LE(plan.x1, 0);
    EXPECT_GE(plan.x1, -20);
    // The end point is lit only when its step is: step 50 + 1000 = 1050, and
    // 1050 % 16 = 10 is dark.
    EXPECT_FALSE(plan.light_end);
    // Off the page, or a pattern that lights nothing: nothing drawn.
    EXPECT_FALSE(plan_line(200, 0, 300, 50, 0, 0, 1, page).draws);
    EXPECT_FALSE(plan_line(0, 0, 50, 50, 4, 0, 1, page).draws);
    // Leading dark bits move the start to the first lit step.
    plan = plan_line(10, 20, 60, 20, 4, 0xAAAA, 1, page);
    EXPECT_EQ(plan.x1, 11);
    EXPECT_FALSE(plan.light_end);  // step 50: bit 2 of 0xAAAA is dark
}

TEST(PixelDashes, RunsLightExactlyThePatternBits) {
    for (int pattern = 0; pattern <= 0xFFFF; ++pattern) {
        PixelDashes dashes;
        ASSERT_TRUE(pixel_dashes_for(4, pattern, dashes));
        if (pattern == 0) {
            EXPECT_TRUE(dashes.none());
            continue;
        }
        if (pattern == 0xFFFF) {
            EXPECT_TRUE(dashes.solid());
            continue;
        }
        ASSERT_EQ(dashes.period, 16);
        ASSERT_EQ(dashes.runs.count % 2, 0) << pattern;
        // Replay the runs from the lead step around the cycle.
        unsigned lit = 0;
        int step = dashes.lead;
        for (int i = 0; i < dashes.runs.count; ++i)
            for (std::uint32_t k = 0; k < dashes.runs.lengths[i]; ++k, ++step)
                if (i % 2 == 0) lit |= 1u << (step % 16);
        ASSERT_EQ(step - dashes.lead, 16) << pattern;
        ASSERT_EQ(lit, static_cast<unsigned>(pattern)) << std::hex << pattern;
    }
    const struct {
        int style;
        std::vector<std::uint32_t> runs;
    } built_in[] = {{1, {4, 3}}, {2, {4, 3, 8, 3}}, {3, {8, 3}}};
    for (const auto& c : built_in) {
        PixelDashes dashes;
        ASSERT_TRUE(pixel_dashes_for(c.style, 0, dashes));
        EXPECT_EQ(std::vector<std::uint32_t>(dashes.runs.lengths,
                                             dashes.runs.lengths + dashes.runs.count),
                  c.runs)
            << "style " << c.style;
    }
    PixelDashes dashes;
    EXPECT_FALSE(pixel_dashes_for(5, 0, dashes));
}

TEST(ClipPolygon, KeepsInsidePointsAndRunsAlongTheBounds) {
    const Bounds box{0, 0, 100, 100};
    const std::vector<Point64> inside = {{10, 10}, {90, 10}, {50, 80}};
    EXPECT_EQ(clip_polygon(inside, box).size(), 3u);
    const std::vector<Point64> outside = {{200, 10}, {300, 10}, {250, 80}};
    EXPECT_TRUE(clip_polygon(outside, box).empty());
    // A huge triangle around the box becomes the box.
    const std::int64_t big = INT_MAX;
    const std::vector<Point64> around = {{-big, -big}, {big, -big}, {0, big}};
    const std::vector<Point64> clipped = clip_polygon(around, box);
    ASSERT_FALSE(clipped.empty());
    for (const Point64& p : clipped) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 100);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 100);
    }
}

TEST(ClipPolyline, CutsIntoTheRunsInside) {
    const Bounds box{0, 0, 100, 100};
    // In, out, in again: two runs; the inner join at (50, 50) is kept.
    const std::vector<Point64> path = {{10, 50}, {50, 50}, {50, 90}, {50, 500}, {90, 500}, {90, 50}};
    const auto runs = clip_polyline(path, box);
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 4u);
    EXPECT_EQ(runs[0][1].x, 50);
    EXPECT_EQ(runs[0][1].y, 50);
    EXPECT_EQ(runs[0][3].y, 100);
    EXPECT_EQ(runs[1].front().y, 100);
    EXPECT_EQ(runs[1].back().y, 50);
    EXPECT_EQ(clip_polyline({{5, 5}}, box).size(), 1u);
    EXPECT_TRUE(clip_polyline({{500, 5}}, box).empty());
}

// A page of text rows: '#' is the border colour 1, anything else 0.
std::vector<std::uint32_t> page_from(const std::vector<const char*>& rows) {
    std::vector<std::uint32_t> pixels;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c) pixels.push_back(*c == '#' ? 1u : 0u);
    return pixels;
}

// The spans painted back into rows of '.', '#' and 'o' (filled).
std::vector<std::string> painted(const std::vector<const char*>& rows,
                                 const std::vector<FillSpan>& spans) {
    std::vector<std::string> out(rows.begin(), rows.end());
    for (const FillSpan& span : spans)
        for (int x = span.left; x < span.right; ++x) {
            EXPECT_NE(out[span.y][x], 'o') << "pixel filled twice";
            out[span.y][x] = 'o';
        }
    return out;
}

TEST(FloodFillSpans, StopsAtTheBorderAndLeavesEnclosedHoles) {
    const std::vector<const char*> rows = {
        "..........",
        ".#######..",
        ".#.....#..",
        ".#.###.#..",
        ".#.#.#.#..",
        ".#.###.#..",
        ".#.....#..",
        ".#######..",
    };
    const std::vector<std::uint32_t> pixels = page_from(rows);
    std::vector<FillSpan> spans;
    ASSERT_TRUE(flood_fill_spans(pixels.data(), 10, 8, 10, Box{0, 0, 10, 8}, 2, 2, 1, spans));
    const std::vector<std::string> want = {
        "..........",
        ".#######..",
        ".#ooooo#..",
        ".#o###o#..",
        ".#o#.#o#..",  // the hole inside the island stays
        ".#o###o#..",
        ".#ooooo#..",
        ".#######..",
    };
    EXPECT_EQ(painted(rows, spans), want);
    // From outside, everything outside is filled; the limit bounds it.
    ASSERT_TRUE(flood_fill_spans(pixels.data(), 10, 8, 10, Box{0, 0, 9, 8}, 0, 0, 1, spans));
    const std::vector<std::string> outside = painted(rows, spans);
    EXPECT_EQ(outside[0], "ooooooooo.");
    EXPECT_EQ(outside[4], "o#.#.#.#o.");
    // On a border pixel or outside the limit: nothing.
    ASSERT_TRUE(flood_fill_spans(pixels.data(), 10, 8, 10, Box{0, 0, 10, 8}, 1, 1, 1, spans));
    EXPECT_TRUE(spans.empty());
    ASSERT_TRUE(flood_fill_spans(pixels.data(), 10, 8, 10, Box{0, 0, 5, 5}, 7, 7, 1, spans));
    EXPECT_TRUE(spans.empty());
}

TEST(FloodFillSpans, SerpentineWholePageFillsEveryFreePixel) {
    // A 1920 x 1080 maze of one-pixel corridors: the deepest path a
    // recursive fill would take is the whole page.
    const int width = 1920, height = 1080;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    long long free_pixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool wall = false;
            if (y % 2 == 1) wall = (y % 4 == 1) ? x != width - 1 : x != 0;
            pixels[static_cast<size_t>(y) * width + x] = wall ? 1u : 0u;
            free_pixels += !wall;
        }
    std::vector<FillSpan> spans;
    ASSERT_TRUE(flood_fill_spans(pixels.data(), width, height, width, Box{0, 0, width, height}, 0, 0, 1,
                                 spans));
    long long filled = 0;
    for (const FillSpan& span : spans) filled += span.right - span.left;
    EXPECT_EQ(filled, free_pixels);
}

TEST(ColorValue, PaletteNumberElsePackedWithTheLowValuesMarked) {
    Rgb palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = standard_colors[i];
    for (int i = 0; i < 16; ++i) EXPECT_EQ(color_value_of(standard_colors[i], palette), i);
    EXPECT_EQ(color_value_of(0x123456, palette), 0x123456);
    EXPECT_EQ(color_value_of(0x000003, palette), 0x01000003);
    EXPECT_EQ(color_value_of(0xFF000001, palette), 0x01000001);  // high byte ignored
    // Two entries of one colour: the lowest number.
    palette[9] = palette[2];
    EXPECT_EQ(color_value_of(palette[2], palette), 2);
}

}  // namespace
