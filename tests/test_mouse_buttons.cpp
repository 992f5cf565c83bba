// Handlers and buttons with real input through the display server: a
// handler that draws while the program draws too, and each button down from
// its press to its release.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/library_state.h"
#include "graphics.h"
#include "support/page_access.h"
#include "support/window_io.h"

namespace {

class MouseButtons : public pages::WindowTest {
protected:
    void SetUp() override { open(240, 160, false, "mouse buttons"); }
    // The pointer away from every window, for the next test.
    void TearDown() override {
        pages::xdotool("mousemove --sync 1270 1010");
        pages::WindowTest::TearDown();
    }
};

// Draws only: the drawing state belongs to the program, which set it.
void draw_a_dot(int x, int y) { fill_bar(x - 2, y - 2, x + 3, y + 3); }

TEST_F(MouseButtons, AHandlerThatDrawsDrawsWhileTheProgramDrawsToo) {
    set_fill_style(1, 12);
    set_mouse_handler(MOUSE_LEFT_DOWN, draw_a_dot);
    // The program keeps the page lock busy meanwhile; the window thread keeps
    // painting what both draw.
    std::atomic<bool> done{false};
    std::thread program([&] {
        while (!done) draw_line(0, 150, 239, 150);
    });
    for (int i = 0; i < 5; ++i) pages::click_at(*state, 30 + 40 * i, 60, 1);
    ASSERT_TRUE(pages::wait_until(
        [&] { return pages::page_pixel(*state, 0, 190, 60) == library.palette[12]; }))
        << "the handler did not draw";
    done = true;
    program.join();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pages::page_pixel(*state, 0, 30 + 40 * i, 60), library.palette[12]) << "dot " << i;
    pages::expect_screen_shows_page(*state, 0);
}

TEST_F(MouseButtons, ButtonsAreDownFromPressToRelease) {
    struct Case {
        const char* press;
        const char* release;
        int button;
    };
    const Case cases[] = {{"mousedown 1", "mouseup 1", MOUSE_BUTTON_LEFT},
                          {"mousedown 3", "mouseup 3", MOUSE_BUTTON_RIGHT},
                          {"mousedown 2", "mouseup 2", MOUSE_BUTTON_MIDDLE}};
    pages::move_pointer_to(*state, 120, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        EXPECT_FALSE(mouse_button_down(c.button));
        pages::xdotool(c.press);
        ASSERT_TRUE(pages::wait_until([&] { return mouse_button_down(c.button); }));
        for (int other = 0; other < 3; ++other)
            if (other != c.button) EXPECT_FALSE(mouse_button_down(other)) << other;
        pages::xdotool(c.release);
        EXPECT_TRUE(pages::wait_until([&] { return !mouse_button_down(c.button); }));
    }
}

}  // namespace
