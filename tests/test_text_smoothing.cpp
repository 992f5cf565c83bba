// Crisp and smooth text: the quality of the font the page selects, the
// colours its pixels take, switching back and forth through the font cache,
// and the argument errors.
#include <gtest/gtest.h>

#include <set>

#include "core/colors.h"
#include "graphics.h"
#include "support/page_access.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

using pages::Color;

class TextSmoothing : public pages::WindowTest {
protected:
    void SetUp() override {
        open(640, 80);
        set_background_color(1);
        set_draw_color(14);
    }
    // The colours of the page after drawing a sample on black (the cells
    // are blue), black left out.
    std::set<Color> colours_of_sample() {
        pages::paint_page(*state, 0, pages::rgb(0, 0, 0));
        draw_text_at(10, 10, "Crisp or smooth? 0O8&@");
        const pages::Snapshot shot = pages::page_snapshot(*state, 0);
        std::set<Color> colours(shot.pixels.begin(), shot.pixels.end());
        colours.erase(pages::rgb(0, 0, 0));
        return colours;
    }
#ifdef _WIN32
    // The quality the Windows build's font was asked for.
    int page_font_quality() {
        const test::PagesHeld hold(*state);
        LOGFONTA font{};
        if (!GetObjectA(GetCurrentObject(test::page_dc(*state, 0), OBJ_FONT), sizeof font, &font))
            return -1;
        return font.lfQuality;
    }
#endif
};

TEST_F(TextSmoothing, CrispTextHasOnlyTheTwoColoursAndSmoothTextShadesBetween) {
    struct Case {
        int font, smoothing;
        bool crisp;
    };
    const Case cases[] = {
        {0, GRAPHICS_TEXT_SMOOTHING_DEFAULT, true},  // the small fixed-pitch font
        {4, GRAPHICS_TEXT_SMOOTHING_DEFAULT, false},
        {4, GRAPHICS_TEXT_CRISP, true},
        {0, GRAPHICS_TEXT_SMOOTH, false},
        {4, GRAPHICS_TEXT_SMOOTH, false},
        {4, GRAPHICS_TEXT_CRISP, true},  // back again: the cached crisp font
        {2, GRAPHICS_TEXT_CRISP, true},
        {5, GRAPHICS_TEXT_CRISP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.font << ", smoothing " << c.smoothing);
        // Size 4: at small sizes a face may ask for no shades at all.
        set_text_style(c.font, 0, 4);
        set_text_smoothing(c.smoothing);
        const std::set<Color> colours = colours_of_sample();
        EXPECT_EQ(colours.count(standard_colors[14]), 1u) << "the drawing colour itself is drawn";
        EXPECT_EQ(colours.count(standard_colors[1]), 1u);
        if (c.crisp) {
            EXPECT_EQ(colours.size(), 2u);
        } else {
            EXPECT_GT(colours.size(), 4u);
        }
#ifdef _WIN32
        EXPECT_EQ(page_font_quality(), c.crisp ? NONANTIALIASED_QUALITY : ANTIALIASED_QUALITY);
#endif
    }
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(TextSmoothing, AChoiceOutOfRangeIsRefusedAndChangesNothing) {
    set_text_style(4, 0, 2);
    set_text_smoothing(GRAPHICS_TEXT_CRISP);
    for (int wrong : {-1, 3}) {
        set_text_smoothing(wrong);
        EXPECT_EQ(get_error_code(), -11);
    }
    EXPECT_EQ(colours_of_sample().size(), 2u);
}

}  // namespace
