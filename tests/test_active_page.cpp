// Any page made active draws exactly as the drawing state says: the state is
// held in the window record and brought to a page when that page is drawn on.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/fonts.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "backends/win32/gdi_fonts.h"
#include "support/test_support.h"
#endif

namespace {

constexpr int width = 160;
constexpr int height = 120;
constexpr pages::Color black = pages::rgb(0, 0, 0);

// The state both windows draw with; none of it is the start state.
void set_scene_state() {
    set_background_color(1);
    set_draw_color(12);
    set_line_style(1, 0, 3);
    set_fill_style(9, 14);
    set_text_style(4, 0, 2);
    set_viewport(10, 8, 150, 110, 1);
}

void draw_scene() {
    draw_line(0, 0, 120, 90);
    draw_rectangle(5, 5, 60, 40);
    fill_bar(70, 10, 130, 50);
    draw_text_at(20, 60, "Page");
}

class ActivePage : public pages::WindowTest {};

TEST_F(ActivePage, AnyActivePageDrawsWithThePenBrushAndFontOfTheState) {
    // Reference: the scene drawn on page 0, the page the window started on.
    WindowState& reference = open(width, height);
    pages::paint_page(reference, 0, black);
    set_scene_state();
    draw_scene();
    const pages::Snapshot expected = pages::page_snapshot(reference, 0);

    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "active page " << page);
        WindowState& window = open(width, height);
        // Page 0 is drawn on first, so that it holds objects of the start
        // state; the new state is set while page 0 is still the active one.
        draw_line(0, 0, 10, 10);
        set_scene_state();
        pages::paint_page(window, page, black);
        set_active_page(page);
        draw_scene();

        const pages::Snapshot drawn = pages::page_snapshot(window, page);
        int differences = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
            differences += drawn.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differences, 0) << "pixels unlike page 0 of the reference window";

#ifdef _WIN32
        // The objects the page drew with are the ones of the state: the
        // Windows build's pens, brushes and fonts.
        const test::PagesHeld hold(window);
        HDC dc = test::raw_page_dc(window, page);
        const test::PenInfo pen = test::selected_pen(dc);
        EXPECT_EQ(pen.color, 0x8080FFu);
        EXPECT_EQ(pen.width, 3u);
        EXPECT_EQ(pen.dashes, (std::vector<DWORD>{3, 4}));
        LOGBRUSH brush{};
        ASSERT_GT(GetObjectA(GetCurrentObject(dc, OBJ_BRUSH), sizeof brush, &brush), 0);
        EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_PATTERN));
        LOGFONTA font{};
        ASSERT_GT(GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font), 0);
        const GdiFont request = gdi_font_for(font_request_for(4, 0, 2, 1, 1, 1, 1));
        EXPECT_EQ(font.lfHeight, request.height);
        EXPECT_STREQ(font.lfFaceName, request.face_name);
        EXPECT_EQ(GetTextColor(dc), 0x8080FFu);
        EXPECT_EQ(GetBkColor(dc), 0x800000u);
        POINT origin;
        GetViewportOrgEx(dc, &origin);
        EXPECT_EQ(origin.x, 10);
        EXPECT_EQ(origin.y, 8);
#endif
    }
}

TEST_F(ActivePage, APageDrawnOnAgainCatchesUpWithStateSetMeanwhile) {
    WindowState& window = open(width, height);
    draw_line(0, 0, 10, 10);         // page 0 holds the start state's objects
    set_active_page(2);
    set_draw_color(10);
    pages::paint_page(window, 2, black);
    draw_line(0, 0, 10, 10);         // page 2 takes the light green pen
    set_active_page(0);
    set_draw_color(13);
    pages::paint_page(window, 0, black);
    draw_line(0, 20, 100, 20);       // page 0 skips green and takes light magenta
    EXPECT_EQ(pages::page_pixel(window, 0, 50, 20), 0xFF80FFu);
    EXPECT_EQ(pages::page_pixel(window, 2, 5, 5), 0x80FF80u);
#ifdef _WIN32
    const test::PagesHeld hold(window);
    EXPECT_EQ(test::selected_pen(test::raw_page_dc(window, 2)).color, 0x80FF80u);
#endif
}

TEST_F(ActivePage, ScreenShowsTheVisualPageWhateverPageIsDrawnOn) {
    WindowState& window = open(width, height);
    set_fill_style(1, 4);
    fill_bar(0, 0, 50, 50);          // on the shown page
    set_active_page(3);
    set_fill_style(1, 2);
    fill_bar(0, 0, width, height);   // hidden: the screen keeps page 0
    pages::expect_screen_shows_page(window, 0);
    EXPECT_EQ(pages::page_pixel(window, 3, 100, 100), 0x008000u);
    EXPECT_EQ(pages::page_pixel(window, 0, 100, 100), black);
}

}  // namespace
