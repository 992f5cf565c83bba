// The window paints exactly its visual page, wherever the pages' origin is.
#include <gtest/gtest.h>

#include <vector>

#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

// A rectangle of client pixels, right and bottom exclusive.
struct Area {
    int left, top, right, bottom;
};

std::vector<pages::Color> pixels_in(const pages::Snapshot& shot, const Area& area) {
    std::vector<pages::Color> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(shot.at(x, y));
    return pixels;
}

// Has the window paint itself whole, as when it is uncovered, and waits
// until the paint has reached the screen.
void repaint_whole(WindowState& state) {
    pages::repaint_window(state);
    pages::settle(state);
}

class Painting : public pages::WindowTest {
protected:
    void SetUp() override { open(160, 120, false, "paint"); }
    std::vector<pages::Color> screen() { return pixels_in(pages::screen_snapshot(*state), area_); }
    std::vector<pages::Color> page(int number) { return pixels_in(pages::page_snapshot(*state, number), area_); }
    const Area area_{20, 10, 60, 40};
};

TEST_F(Painting, CopiesTheVisualPageExactly) {
    pages::paint_test_pattern(*state, 0, 0);
    repaint_whole(*state);
    EXPECT_EQ(screen(), page(0));
}

TEST_F(Painting, CopiesTheSamePixelsAfterTheOriginMoved) {
    pages::paint_test_pattern(*state, 0, 0);
    set_viewport(100, 50, 150, 100, 1);
    repaint_whole(*state);
    EXPECT_EQ(screen(), page(0));
}

TEST_F(Painting, ShowsOnlyThePageThatIsVisual) {
    pages::paint_test_pattern(*state, 0, 0);
    pages::paint_test_pattern(*state, 2, 60);
    state->visual_page = 2;  // no public call: it would repaint by itself
    repaint_whole(*state);
    const std::vector<pages::Color> shown = screen();
    EXPECT_EQ(shown, page(2));
    EXPECT_NE(shown, page(0));
}

}  // namespace
