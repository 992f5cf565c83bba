// The window paints exactly its visual page, wherever the pages' origin is.
#include <gtest/gtest.h>

#include "graphics.h"
#include "support/test_support.h"

namespace {

// Gives every page pixel of the area a colour of its own position.
void paint_positions(WindowState& state, int page, const RECT& area) {
    test::page_lock(state).acquire(INFINITE);
    HDC dc = test::page_dc(state, page);
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            SetPixel(dc, x - origin.x, y - origin.y, RGB(x & 0xFF, y & 0xFF, page * 60));
    test::page_lock(state).release();
}

void repaint_whole(WindowState& state) {
    InvalidateRect(window_handle(state), nullptr, TRUE);
    test::settle(state);
}

class Painting : public testing::Test {
protected:
    void SetUp() override {
        number_ = open_window(160, 120, "paint", 0, 0, false, false);
        ASSERT_GE(number_, 0);
    }
    void TearDown() override { close_window(number_); }
    WindowState& state() { return test::state_of(number_); }
    const RECT area_{20, 10, 60, 40};
    int number_ = -1;
};

TEST_F(Painting, CopiesTheVisualPageExactly) {
    paint_positions(state(), 0, area_);
    repaint_whole(state());
    EXPECT_EQ(test::screen_pixels(window_handle(state()), area_), test::page_pixels(state(), 0, area_));
}

TEST_F(Painting, CopiesTheSamePixelsAfterTheOriginMoved) {
    paint_positions(state(), 0, area_);
    set_viewport(100, 50, 150, 100, 1);
    repaint_whole(state());
    EXPECT_EQ(test::screen_pixels(window_handle(state()), area_), test::page_pixels(state(), 0, area_));
}

TEST_F(Painting, ShowsOnlyThePageThatIsVisual) {
    paint_positions(state(), 0, area_);
    paint_positions(state(), 2, area_);
    state().visual_page = 2;
    repaint_whole(state());
    const auto shown = test::screen_pixels(window_handle(state()), area_);
    EXPECT_EQ(shown, test::page_pixels(state(), 2, area_));
    EXPECT_NE(shown, test::page_pixels(state(), 0, area_));
}

}  // namespace
