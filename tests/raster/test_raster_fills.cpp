// Bars, page clears, polygons and the fill styles of the core's rasteriser,
// pixel for pixel.
#include <gtest/gtest.h>

#include <climits>

#include "core/raster/raster.h"
#include "core/backend.h"
#include "raster/picture.h"

namespace {

using picture::Page;
using picture::rows;

// Each test starts from a record reset for a 24 x 24 page; tests change fields of state before
// drawing.
class Fills : public ::testing::Test {
protected:
    void SetUp() override { picture::reset(state, 24, 24); }
    WindowState state;
};

// Each style's 8 x 8 cell as a bar shows it: 'o' the fill colour, '-' the
// background colour.
struct StyleCell {
    int style;
    const char* cell[8];
};
// A cell repeats every 8 pixels, so row y and column x of the page take cell[y % 8][x % 8]. Style
// 0 is all background, style 1 all fill.
const StyleCell style_cells[] = {
    {0, {"--------", "--------", "--------", "--------", "--------", "--------", "--------", "--------"}},
    {1, {"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo"}},
    {2, {"--------", "--------", "--------", "oooooooo", "--------", "--------", "--------", "--------"}},
    {3, {"-------o", "------o-", "-----o--", "----o---", "---o----", "--o-----", "-o------", "o-------"}},
    {4, {"ooo-----", "oo-----o", "o-----oo", "-----ooo", "----ooo-", "---ooo--", "--ooo---", "-ooo----"}},
    {5, {"-----ooo", "o-----oo", "oo-----o", "ooo-----", "-ooo----", "--ooo---", "---ooo--", "----ooo-"}},
    {6, {"o-------", "-o------", "--o-----", "---o----", "----o---", "-----o--", "------o-", "-------o"}},
    {7, {"----o---", "----o---", "----o---", "oooooooo", "----o---", "----o---", "----o---", "----o---"}},
    {8, {"o------o", "-o----o-", "--o--o--", "---oo---", "---oo---", "--o--o--", "-o----o-", "o------o"}},
    {9, {"oo--oo--", "--oo--oo", "oo--oo--", "--oo--oo", "oo--oo--", "--oo--oo", "oo--oo--", "--oo--oo"}},
    {10, {"o-------", "--------", "----o---", "--------", "o-------", "--------", "----o---", "--------"}},
    {11, {"o---o---", "--------", "--o---o-", "--------", "o---o---", "--------", "--o---o-", "--------"}},
};

TEST_F(Fills, EveryStyleIsLaidFromThePagesTopLeftWhateverTheViewport) {
    for (const StyleCell& c : style_cells) {
        // With viewport_clip left false by reset, the viewport only moves the origin.
        for (int origin : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << ", origin " << origin);
            state.fill_style = c.style;
            state.viewport_left = state.viewport_top = origin;
            Page page(24, 24);
            // The bar is given relative to the viewport, so it always lands on page columns 5..20
            // and rows 2..22: with origin 3, {2, -1, 18, 20} moves to {5, 2, 21, 23}.
            const Box bar{5 - origin, 2 - origin, 21 - origin, 23 - origin};
            raster::fill_bar(page.surface(), state, bar);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    const bool inside = x >= 5 && x < 21 && y >= 2 && y < 23;
                    // The cell is looked up by page coordinates, so the pattern must not shift
                    // with the origin; style 3 at page (7, 0) wants cell[0][7], 'o'.
                    const char want = inside ? c.cell[y % 8][x % 8] : '.';
                    const std::uint32_t pixel = page.at(x, y);
                    // Any colour other than the three expected becomes '?', which never matches
                    // want.
                    const char got = pixel == picture::fill   ? 'o'
                                     : pixel == picture::back ? '-'
                                     : pixel == picture::ground ? '.' : '?';
                    ASSERT_EQ(got, want) << x << ", " << y;
                }
        }
    }
}

TEST_F(Fills, BarsAndClearsClip) {
    state.viewport_left = 2;
    state.viewport_top = 1;
    state.viewport_right = 6;
    state.viewport_bottom = 3;
    state.viewport_clip = true;
    Page page(8, 5);
    // Clipped to the viewport, the page keeps only columns 2..5 and rows 1..2, so the huge bar
    // fills just that 4 x 2 block.
    raster::fill_bar(page.surface(), state, Box{-100, -100, 100, 100});
    EXPECT_EQ(page.text(), rows({"........", "..oooo..", "..oooo..", "........", "........"}));
    // A clear takes page coordinates and ignores the viewport.
    const Box part{5, 2, 100, 4};
    // The part's right edge 100 is cut at the page's width 8, so columns 5..7 of rows 2..3 take
    // the background colour, reaching past the viewport's clip.
    raster::clear_page(page.surface(), state, &part);
    EXPECT_EQ(page.text(), rows({"........", "..oooo..", "..ooo---", ".....---", "........"}));
    Page far(4, 2);
    // Extreme box coordinates must clip without overflow; a null part then clears the whole page
    // to background.
    raster::fill_bar(far.surface(), state, Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    raster::clear_page(far.surface(), state, nullptr);
    EXPECT_EQ(far.text(), rows({"----", "----"}));
    EXPECT_TRUE(page.margins_untouched());
    EXPECT_TRUE(far.margins_untouched());
}

TEST_F(Fills, PolygonsFillByTheEvenOddRuleLeftAndTopEdgesIncluded) {
    state.line_style = 4;
    state.line_pattern = 0;  // a pen that lights nothing: the fill alone
    struct Case {
        std::vector<int> points;
        const char* picture[6];
    };
    const Case cases[] = {
        // A square: its right and bottom edges are outside.
        {{1, 1, 5, 1, 5, 4, 1, 4}, {"........", ".oooo...", ".oooo...", ".oooo...", "........", "........"}},
        // The same square twice round: every point is inside twice, so outside.
        {{1, 1, 5, 1, 5, 4, 1, 4, 1, 1, 5, 1, 5, 4, 1, 4},
         {"........", "........", "........", "........", "........", "........"}},
        // Two overlapping squares as one outline: the overlap is outside.
        {{0, 0, 4, 0, 4, 4, 2, 4, 2, 2, 6, 2, 6, 6, 0, 6, 0, 0},
         {"oooo....", "oooo....", "oo..oo..", "oo..oo..", "oooooo..", "oooooo.."}},
    };
    for (const Case& c : cases) {
        Page page(8, 6);
        // The count is pairs of ints, so eight values make four points.
        raster::draw_points(page.surface(), state, c.points.data(),
                            static_cast<int>(c.points.size() / 2), PointsShape::filled);
        EXPECT_EQ(page.text(), rows({c.picture[0], c.picture[1], c.picture[2], c.picture[3],
                                     c.picture[4], c.picture[5]}));
    }
    // A polygon with its pen: outlined over the fill, every corner lit.
    state.line_style = 0;
    Page page(8, 6);
    const int square[] = {1, 1, 5, 1, 5, 4, 1, 4};
    // The solid pen lights the right and bottom edges at x 5 and y 4 that the fill leaves out, and
    // covers the fill's first row and column, leaving it 3 x 2.
    raster::draw_points(page.surface(), state, square, 4, PointsShape::filled);
    EXPECT_EQ(page.text(), rows({"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..",
                                 "........"}));
}

TEST_F(Fills, PolygonsAtAnyIntCoordinatesFillWhatCoversThePage) {
    state.line_style = 4;
    state.line_pattern = 0;
    Page page(4, 3);
    // Corners at INT_MIN and INT_MAX: edge arithmetic must not overflow, and the covered page
    // fills entirely.
    const int huge[] = {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MAX};
    raster::draw_points(page.surface(), state, huge, 4, PointsShape::filled);
    EXPECT_EQ(page.text(), rows({"oooo", "oooo", "oooo"}));
    // A sliver far away that passes over nothing of the page.
    Page none(4, 3);
    // All three points lie on rows 5 and 6, below the 3-row page, so its long edges cross no page
    // row.
    const int sliver[] = {INT_MIN, 5, INT_MAX, 6, INT_MIN, 6};
    raster::draw_points(none.surface(), state, sliver, 3, PointsShape::filled);
    EXPECT_EQ(none.text(), rows({"....", "....", "...."}));
}

}  // namespace
