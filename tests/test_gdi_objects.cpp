// Every object that a drawing call replaces is deleted at once, and no call
// leaves an object behind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/defaults.h"
#include "graphics.h"
#include "support/test_support.h"

namespace {

// How many more GDI objects the process can make: the platform refuses new
// objects past a per-process limit, so a fall in this figure is exactly the
// number of objects that were left alive meanwhile.
int gdi_headroom() {
    std::vector<HBRUSH> made;
    made.reserve(70000);
    for (int i = 0; i < 200000; ++i) {
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(i & 0xFFFFFF));
        if (!brush) break;
        made.push_back(brush);
    }
    for (HBRUSH brush : made) DeleteObject(brush);
    return static_cast<int>(made.size());
}

class GdiObjects : public test::WindowTest {
protected:
    void open(bool double_buffer) { WindowTest::open(64, 48, double_buffer, "objects"); }

    HGDIOBJ pen(int page) {
        const test::PagesHeld hold(*state);
        return GetCurrentObject(test::page_dc(*state, page), OBJ_PEN);
    }
    HGDIOBJ brush(int page) {
        const test::PagesHeld hold(*state);
        return GetCurrentObject(test::page_dc(*state, page), OBJ_BRUSH);
    }
};

TEST_F(GdiObjects, ReplacedPensAndBrushesAreGone) {
    open(false);
    struct Step {
        const char* name;
        std::function<void()> call;
        bool replaces_pens, replaces_brush;
    };
    const Step steps[] = {
        {"set_draw_color", [] { set_draw_color(3); }, true, false},
        {"set_line_style", [] { set_line_style(2, 0, 3); }, true, false},
        {"set_line_style user pattern", [] { set_line_style(4, 0x3C3C, 1); }, true, false},
        {"set_fill_style hatch", [] { set_fill_style(7, 2); }, false, true},
        {"set_fill_style pattern", [] { set_fill_style(11, 6); }, false, true},
        {"set_fill_style solid", [] { set_fill_style(0, 6); }, false, true},
        {"reset_graphics_state", [] { reset_graphics_state(); }, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        HGDIOBJ pens[page_count];
        for (int page = 0; page < page_count; ++page) pens[page] = pen(page);
        HGDIOBJ old_brush = brush(0);
        ASSERT_NE(GetObjectType(pens[0]), 0u);
        ASSERT_NE(GetObjectType(old_brush), 0u);

        step.call();
        // An old object goes once no page holds it: once every page has been
        // brought up to date (drawn on).
        test::bring_all_pages_up_to_date(*state);
        for (int page = 0; page < page_count; ++page) {
            ASSERT_NE(GetObjectType(pen(page)), 0u) << "page " << page;
            if (step.replaces_pens) {
                EXPECT_NE(pen(page), pens[page]) << "page " << page;
                EXPECT_EQ(GetObjectType(pens[page]), 0u) << "old pen alive, page " << page;
            }
        }
        if (step.replaces_brush) {
            EXPECT_NE(brush(0), old_brush);
            EXPECT_EQ(GetObjectType(old_brush), 0u) << "old brush alive";
        }
    }
}

TEST_F(GdiObjects, PatternBitmapGoesOnceTheBrushIsMade) {
    open(false);
    set_fill_style(5, 9);
    LOGBRUSH made{};
    ASSERT_GT(GetObjectA(brush(0), sizeof made, &made), 0);
    ASSERT_EQ(made.lbStyle, static_cast<UINT>(BS_PATTERN));
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(made.lbHatch)), 0u);
}

TEST_F(GdiObjects, RejectedStylesKeepTheObjectsAlive) {
    open(false);
    set_line_style(1, 0, 2);
    set_fill_style(2, 4);
    HGDIOBJ pens[page_count];
    for (int page = 0; page < page_count; ++page) pens[page] = pen(page);
    HGDIOBJ kept_brush = brush(0);
    set_line_style(7, 0, 2);
    set_fill_style(-3, 4);
    set_fill_style(12, 4);
    for (int page = 0; page < page_count; ++page) {
        EXPECT_EQ(pen(page), pens[page]);
        EXPECT_EQ(GetObjectType(pens[page]), static_cast<DWORD>(OBJ_EXTPEN));
    }
    EXPECT_EQ(brush(0), kept_brush);
    EXPECT_EQ(GetObjectType(kept_brush), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(GdiObjects, ThousandsOfCallsLeaveTheCountWhereItWas) {
    // Double buffered, so that drawing queues no repaint: the window thread
    // then makes no objects of its own while the count is taken.
    open(true);
    test::settle(*state);
    const int before = gdi_headroom();
    ASSERT_GT(before, 1000);

    for (int i = 0; i < 3000; ++i) {
        set_draw_color(i % 16);
        set_background_color((i * 7) % 16);
        set_line_style(i % 6, i * 2654435761u, 1 + i % 3);  // style 5 is rejected
        set_fill_style(i % 14, i);                          // 12 and 13 make nothing
        set_viewport(i % 9, i % 5, 60, 40, i % 2);
        draw_line(0, 0, 30, i % 40);
        draw_rectangle(2, 2, 20, 20);
        fill_bar(5, 5, 25, 25);
    }
    reset_graphics_state();
    set_draw_color(9);
    set_fill_style(10, 9);
    // The pages take the last state as a drawing call on each would; until
    // then a page keeps what it last had (its clip region included).
    test::bring_all_pages_up_to_date(*state);

    const int after = gdi_headroom();
    EXPECT_EQ(before - after, 0) << "objects left alive by the calls";
    // One live pen per page, and the active page's brush.
    const test::PagesHeld hold(*state);
    for (int page = 0; page < page_count; ++page)
        EXPECT_EQ(test::selected_pen(test::page_dc(*state, page)).color, 0xFF8080u) << "page " << page;
    EXPECT_EQ(GetObjectType(brush(1)), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(GdiObjects, FontsReplacedInTheCacheLeaveNothingBehind) {
    open(true);  // double buffered: drawing queues no repaint
    test::settle(*state);
    // 120 styles, each measured and drawn: far more than the cache keeps, so
    // every style of a round replaces one kept from the round before.
    const auto use_styles = [] {
        for (int font : {1, 3, 8})
            for (int direction = 0; direction < 4; ++direction)
                for (int size = 1; size <= 10; ++size) {
                    set_text_style(font, direction, size);
                    ASSERT_GT(text_width("Wg"), 0);
                    draw_text_at(2, 2, "Wg");
                }
    };
    use_styles();
    const int full = gdi_headroom();
    ASSERT_GT(full, 1000);
    use_styles();
    EXPECT_EQ(full - gdi_headroom(), 0) << "objects left alive by replaced fonts";
    EXPECT_EQ(get_error_code(), 0);
}

}  // namespace
