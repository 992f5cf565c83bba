// The start state of a new window, the reset of the drawing state and the
// error code that each window keeps.
#include <gtest/gtest.h>

#include "core/colors.h"
#include "core/defaults.h"
#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"
#ifdef _WIN32
#include "support/test_support.h"
#endif

namespace {

using pages::Color;
// Black and white are the colours a new window's pages and its first lines and bars are expected
// to show.
constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
// Marker differs from black and white, so any pixel the start state leaves alone still reads as
// marker.
constexpr Color marker = 0x2468AC;

// Every TEST_F below gets open, state, apply_start_state and close_window from pages::WindowTest.
class StartState : public pages::WindowTest {};

TEST_F(StartState, NewWindowShowsBlack) {
    open(640, 480, false);
    // The screen snapshot is read only after settling, so the screen shows what the page holds.
    pages::settle(*state);
    // The last column and row keep whatever the new page held, which is the
    // platform's: only the rest is ours to check.
    const pages::Snapshot page = pages::page_snapshot(*state, 0);
    const pages::Snapshot screen = pages::screen_snapshot(*state);
    // For 640 by 480 this checks x from 0 to 638 and y from 0 to 478. ASSERT stops at the first
    // wrong pixel instead of flooding the log.
    for (int y = 0; y < 479; ++y)
        for (int x = 0; x < 639; ++x) {
            ASSERT_EQ(page.at(x, y), black) << "page " << x << ", " << y;
            ASSERT_EQ(screen.at(x, y), black) << "screen " << x << ", " << y;
        }
}

TEST_F(StartState, ClearLeavesTheLastColumnAndRowAlone) {
    open(120, 90, false);
    // The page is painted marker first, so the pixels the clear skips can be told apart from the
    // ones it blackens.
    pages::paint_page(*state, 0, marker);
    apply_start_state();
    const pages::Snapshot page = pages::page_snapshot(*state, 0);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(page.at(x, y), x < 119 && y < 89 ? black : marker) << x << ", " << y;
}

TEST_F(StartState, DoubleBufferedWindowClearsOnlyItsHiddenPage) {
    open(120, 90, true);
    // Every page starts as marker, so each page the start state leaves uncleared still shows
    // marker afterwards.
    for (int page = 0; page < page_count; ++page) pages::paint_page(*state, page, marker);
    pages::settle(*state);
    apply_start_state();
    // With double buffering the start state draws on page 1 while page 0 stays on view.
    EXPECT_EQ(state->active_page.load(), 1);
    EXPECT_EQ(state->visual_page.load(), 0);
#ifdef _WIN32
    // Nothing waits in the Windows build's repaint queue.
    RECT gathered;
    // Clearing the hidden page queues no repaint, since nothing on view changed.
    EXPECT_FALSE(test::pending_area(*state, gathered));
#endif
    for (int page = 0; page < page_count; ++page) {
        const pages::Snapshot shot = pages::page_snapshot(*state, page);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) {
                // Only page 1 is cleared. Visible page 0 keeps marker everywhere, as it does in
                // its last column and row.
                const bool cleared = page == 1 && x < 119 && y < 89;
                ASSERT_EQ(shot.at(x, y), cleared ? black : marker)
                    << "page " << page << " at " << x << ", " << y;
            }
    }
}

// The drawing state a new window starts with, and each page's objects.
void expect_start_fields(WindowState& state) {
    // Draw colour 15 and background 0 are palette indices.
    EXPECT_EQ(state.draw_color, 15);
    EXPECT_EQ(state.background_color, 0);
    EXPECT_EQ(state.line_style, 0);
    EXPECT_EQ(state.line_thickness, 1);
    EXPECT_EQ(state.viewport_left, 0);
    EXPECT_EQ(state.viewport_top, 0);
    // The viewport covers the whole window, with right and bottom equal to the window's width and
    // height, and clipping is off.
    EXPECT_EQ(state.viewport_right, state.width);
    EXPECT_EQ(state.viewport_bottom, state.height);
    EXPECT_FALSE(state.viewport_clip);
    EXPECT_EQ(state.visual_page.load(), 0);
    // Only a double-buffered window draws on page 1. A single-buffered one draws on page 0.
    EXPECT_EQ(state.active_page.load(), state.double_buffer ? 1 : 0);
    EXPECT_EQ(state.error_code, 0);
    EXPECT_EQ(state.font, 0);
    EXPECT_EQ(state.text_direction, 0);
    EXPECT_EQ(state.char_size, 1);
    EXPECT_EQ(state.text_horizontal, 0);
    EXPECT_EQ(state.text_vertical, 2);
    // The alignment is marked dirty, so the first text output puts the justification on the pages.
    EXPECT_TRUE(state.text_align_dirty);
    EXPECT_EQ(state.user_char_mult_x, 1);
    EXPECT_EQ(state.user_char_div_x, 1);
    EXPECT_EQ(state.user_char_mult_y, 1);
    EXPECT_EQ(state.user_char_div_y, 1);
    EXPECT_TRUE(state.auto_refresh);
    // get_x and get_y answer for the library's current window, which here is the one just opened.
    EXPECT_EQ(get_x(), 0);
    EXPECT_EQ(get_y(), 0);
#ifdef _WIN32
    // What the Windows build gives each page's device context.
    const test::PagesHeld hold(state);
    for (int page = 0; page < page_count; ++page) {
        HDC dc = test::page_dc(state, page);
        EXPECT_EQ(GetBkColor(dc), black) << "page " << page;
        EXPECT_EQ(GetTextColor(dc), white) << "page " << page;
        POINT origin, position;
        GetViewportOrgEx(dc, &origin);
        GetCurrentPositionEx(dc, &position);
        EXPECT_EQ(origin.x, 0);
        EXPECT_EQ(origin.y, 0);
        EXPECT_EQ(position.x, 0);
        EXPECT_EQ(position.y, 0);
        // GetClipRgn needs an existing region to copy into. It returns 0 when the device context
        // has no clip region, so every page draws unclipped.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetClipRgn(dc, region), 0) << "page " << page;
        DeleteObject(region);
    }
#endif
}

TEST_F(StartState, DrawingStateAndPagesOfANewWindow) {
    // The same checks run for a single-buffered and a double-buffered window, each opened fresh.
    for (bool double_buffer : {false, true}) {
        SCOPED_TRACE(testing::Message() << "double buffer " << double_buffer);
        open(80, 60, double_buffer);
#ifdef _WIN32
        // Only the page the start state cleared has been drawn on: the others
        // still hold the stock brush they were made with (read before the
        // checks below bring every page up to date).
        HGDIOBJ raw_brushes[page_count];
        for (int page = 0; page < page_count; ++page) {
            const test::PagesHeld hold(*state);
            raw_brushes[page] = GetCurrentObject(test::raw_page_dc(*state, page), OBJ_BRUSH);
        }
#endif
        expect_start_fields(*state);
        EXPECT_EQ(state->fill_style, 1);
        // Fill style 1 with a white colour is what makes the first bar solid white.
        EXPECT_EQ(state->fill_rgb, 0xFFFFFFu);
#ifdef _WIN32
        for (int page = 0; page < page_count; ++page) {
            const test::PagesHeld hold(*state);
            const bool active = page == state->active_page;
            // The active page's brush can be read through page_dc now. The other pages use the
            // brush read before any update.
            HGDIOBJ brush = active ? GetCurrentObject(test::page_dc(*state, page), OBJ_BRUSH)
                                   : raw_brushes[page];
            const test::PenInfo pen = test::selected_pen(test::page_dc(*state, page));
            // Solid and one pixel wide: a cosmetic solid pen, no dashes.
            EXPECT_EQ(pen.style, thin_solid_pen_style) << "page " << page;
            EXPECT_EQ(pen.width, 1u);
            EXPECT_EQ(pen.color, white);
            EXPECT_TRUE(pen.dashes.empty());
            if (active) {
                LOGBRUSH made{};
                ASSERT_GT(GetObjectA(brush, sizeof made, &made), 0);
                EXPECT_EQ(made.lbStyle, static_cast<UINT>(BS_SOLID));
                EXPECT_EQ(made.lbColor, white);
                EXPECT_NE(brush, GetStockObject(WHITE_BRUSH));  // made for this page
            } else {
                EXPECT_EQ(brush, GetStockObject(WHITE_BRUSH)) << "page " << page;
            }
        }
#endif
        // Each window is closed at the end of its loop, so the next iteration opens a new one.
        close_window(-2);
    }
}

// A horizontal line from x1 to x2 - 1 in row y, white, one pixel wide.
void expect_thin_white_row(const pages::Snapshot& shot, int x1, int x2, int y) {
    for (int x = x1; x < x2; ++x) {
        ASSERT_EQ(shot.at(x, y), white) << x << ", " << y;
        // The rows above and below must be black, so the line is exactly one pixel thick. Only x1
        // to x2 - 1 is checked.
        ASSERT_EQ(shot.at(x, y - 1), black) << x << ", " << y - 1;
        ASSERT_EQ(shot.at(x, y + 1), black) << x << ", " << y + 1;
    }
}

TEST_F(StartState, FirstLineIsThinSolidWhiteAndFirstBarSolidWhite) {
    open(200, 120, false);
    draw_line(10, 20, 190, 20);
    fill_bar(30, 50, 90, 100);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    expect_thin_white_row(shot, 10, 190, 20);
    // The scan starts one pixel left of and above the bar. It reaches x 90 and y 100, which must
    // stay black, so fill_bar(30, 50, 90, 100) covers x 30 to 89 and y 50 to 99.
    for (int y = 49; y <= 100; ++y)
        for (int x = 29; x <= 90; ++x) {
            const bool inside = x >= 30 && x < 90 && y >= 50 && y < 100;
            ASSERT_EQ(shot.at(x, y), inside ? white : black) << x << ", " << y;
        }
}

TEST_F(StartState, ResetUndoesEveryChange) {
    open(200, 120, false);
    set_draw_color(12);
    set_background_color(9);
    set_line_style(4, 0x0F0F, 5);
    set_fill_style(10, 3);
    // Pattern 99 is rejected with -11. The valid change to style 10 is left as it was.
    set_fill_style(99, 3);  // error code -11
    set_viewport(20, 10, 120, 90, 1);
    set_text_style(2, 1, 4);
    // The palette is changed directly, so the reset must also restore palette entries.
    library.palette[3] = 0x010203;
    ASSERT_EQ(state->error_code, -11);

    // Every field is reset from this dirty state, with the error code and viewport included.
    reset_graphics_state();
    expect_start_fields(*state);
    EXPECT_EQ(state->fill_style, 1);
    EXPECT_EQ(state->fill_color, 15);
    EXPECT_EQ(state->fill_rgb, 0xFFFFFFu);
    EXPECT_EQ(state->line_pattern, 0x0F0F);  // kept
    // Palette slot 3 goes back to its start value.
    EXPECT_EQ(library.palette[3], 0x808000u);
#ifdef _WIN32
    for (int page = 0; page < page_count; ++page) {
        const test::PagesHeld hold(*state);
        // After a reset each page holds the stock white pen and brush. A new window's active page
        // instead gets a brush made for it.
        EXPECT_EQ(GetCurrentObject(test::page_dc(*state, page), OBJ_PEN), GetStockObject(WHITE_PEN));
        EXPECT_EQ(GetCurrentObject(test::page_dc(*state, page), OBJ_BRUSH),
                  GetStockObject(WHITE_BRUSH));
    }
#endif

    // Lines and bars are thin and solid white again, unclipped.
    pages::paint_page(*state, 0, black);
    draw_line(10, 30, 190, 30);
    // Under the old viewport, with origin (20, 10) and clipping on, this bar would shift and be
    // cut. White at (150, 100) shows the origin is back at 0.
    fill_bar(150, 100, 180, 115);
    const pages::Snapshot shot = pages::page_snapshot(*state, 0);
    expect_thin_white_row(shot, 10, 190, 30);
    EXPECT_EQ(shot.at(150, 100), white);
    EXPECT_EQ(shot.at(179, 114), white);
    // The bar's right edge at x 180 is exclusive, so that pixel stays black.
    EXPECT_EQ(shot.at(180, 114), black);
}

TEST_F(StartState, EachWindowKeepsItsOwnErrorCode) {
    open(60, 40, false);
    // Pattern 13 is invalid, which sets -11 on the first window.
    set_fill_style(13, 1);
    EXPECT_EQ(state->error_code, -11);
    const int second = open_window(60, 40, "second", 80, 0, false, false);
    ASSERT_GE(second, 0);
    // get_error_code now answers for the newly opened window, which starts at 0. The first
    // window's own code stays -11.
    EXPECT_EQ(get_error_code(), 0);
    EXPECT_EQ(state->error_code, -11);
}

TEST(ErrorMessages, EveryCodeHasItsText) {
    const char* const texts[28] = {
        "No error", "Graphics not installed", "Graphics hardware not detected",
        "Device driver not found", "Invalid device driver file",
        "Insufficient memory to load driver", "Out of memory in scan fill",
        "Out of memory in flood fill", "Font file not found",
        "Not enough memory to load font", "Invalid mode for selected driver",
        "Graphics error", "Graphics I/O error", "Invalid font file", "Invalid font number",
        "Invalid device number", "Window closed", "Not a window of this library",
        "Image file not found", "Image file could not be read",
        "Image file is truncated", "Image file is not a valid image",
        "Image format not supported", "Image is too large", "Image codec failed",
        "Image file could not be written", "No printer is installed",
        "Not enough memory for the window's pages",
    };
    // Code -n maps to texts[n] for n from 0 to 27.
    for (int n = 0; n < 28; ++n) EXPECT_STREQ(get_error_message(-n), texts[n]) << -n;
    // Positive codes and codes past -27 give the fallback text.
    EXPECT_STREQ(get_error_message(1), "Unknown error code");
    EXPECT_STREQ(get_error_message(-28), "Unknown error code");
}

}  // namespace
