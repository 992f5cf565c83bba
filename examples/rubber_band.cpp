// rubber_band.cpp: drag with the left button to stretch a rectangle over a
// picture; let go to keep it. Escape or the close control ends it.
//
// It shows the drawing operation: the band is drawn with IMAGE_XOR, so
// drawing the same rectangle again takes it away and leaves the picture
// under it as it was, with no copy of the picture kept.
#include <chrono>
#include <thread>

#include "graphics.h"

namespace {

const int width = 640, height = 480;

// Something for the band to cross: bars in every palette colour and a few circles.
void draw_picture() {
    for (int color = 0; color < 16; ++color) {
        set_fill_style(1, color);
        fill_bar(color * width / 16, 0, (color + 1) * width / 16, height);
    }
    set_line_style(0, 0, 3);
    set_draw_color(15);
    for (int r = 40; r < 240; r += 50) draw_circle(width / 2, height / 2, r);
    set_line_style(0, 0, 1);
}

// The band from (x1, y1) to (x2, y2): drawn once it shows, drawn again it is gone.
void toggle_band(int x1, int y1, int x2, int y2) {
    set_draw_operation(IMAGE_XOR);
    set_draw_color(15);  // XOR with white turns every colour into its opposite
    set_line_style(1, 0, 1);
    draw_rectangle(x1, y1, x2, y2);
    set_line_style(0, 0, 1);
    set_draw_operation(IMAGE_COPY);
}

}  // namespace

int main() {
    if (open_window(width, height, "Rubber band", 0, 0, false, true) < 0) return 1;
    draw_picture();

    bool dragging = false;
    int start_x = 0, start_y = 0, end_x = 0, end_y = 0;
    while (!key_pressed(GRAPHICS_KEY_ESCAPE)) {
        int x, y;
        if (!dragging && get_mouse_click(MOUSE_LEFT_DOWN, &x, &y)) {
            dragging = true;
            start_x = end_x = x;
            start_y = end_y = y;
            toggle_band(start_x, start_y, end_x, end_y);
        }
        if (dragging) {
            x = get_mouse_x();
            y = get_mouse_y();
            if (x != end_x || y != end_y) {
                toggle_band(start_x, start_y, end_x, end_y);  // the old band away
                end_x = x;
                end_y = y;
                toggle_band(start_x, start_y, end_x, end_y);
            }
            if (!mouse_button_down(MOUSE_BUTTON_LEFT)) {
                // Let go: the band goes and a kept rectangle takes its place.
                toggle_band(start_x, start_y, end_x, end_y);
                set_draw_color(14);
                set_line_style(0, 0, 3);
                draw_rectangle(start_x, start_y, end_x, end_y);
                set_line_style(0, 0, 1);
                dragging = false;
                clear_mouse_clicks(MOUSE_LEFT_DOWN);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close_window(-2);
    return 0;
}
