// paint.cpp: a small paint program. Choose a colour in the palette bar at the
// top with the left button, draw with the left button held down, flood an
// area up to lines of the chosen colour with the right button, clear it with
// C and save it as paint.bmp with S. Escape or the close control ends it.
//
// It shows the mouse queues (every move and press is kept, oldest first), the
// state of the buttons and keys right now, and text measured to be centred.
#include <chrono>
#include <thread>

#include "graphics.h"

namespace {

const int width = 640, height = 480;
const int bar_height = 32;          // the palette bar: 16 boxes of 40 x 32
const int box_width = width / 16;

void draw_palette_bar(int chosen) {
    for (int color = 0; color < 16; ++color) {
        set_fill_style(1, color);
        fill_bar(color * box_width, 0, (color + 1) * box_width, bar_height);
    }
    // A white frame around the chosen colour.
    set_draw_color(15);
    draw_rectangle(chosen * box_width, 0, (chosen + 1) * box_width - 1, bar_height - 1);
    set_draw_color(chosen);
}

void clear_canvas() {
    set_fill_style(1, 0);
    fill_bar(0, bar_height, width, height);
    // A hint, centred on the canvas by its measured size.
    set_text_style(4, 0, 1);
    set_text_justify(GRAPHICS_TEXT_CENTER, GRAPHICS_TEXT_BOTTOM);
    set_draw_color(7);
    draw_text_at(width / 2, height - 4, "left: draw   right: fill   C: clear   S: save   Esc: end");
}

// True once each time `key` goes down: a key held down counts once.
bool pressed(int key, bool& was_down) {
    const bool down = key_down(key);
    const bool now_pressed = down && !was_down;
    was_down = down;
    return now_pressed;
}

}  // namespace

int main() {
    // Closing the window with its close control ends the program.
    if (open_window(width, height, "Paint", 0, 0, false, true) < 0) return 1;

    int color = 14;  // yellow to start with
    clear_canvas();
    draw_palette_bar(color);

    // Keep every move and press: a quick stroke must not lose its points.
    set_mouse_keep_all(MOUSE_MOVE, true);
    set_mouse_keep_all(MOUSE_LEFT_DOWN, true);

    bool drawing = false;
    int last_x = 0, last_y = 0;
    bool c_down = false, s_down = false;
    while (!key_pressed(GRAPHICS_KEY_ESCAPE)) {
        int x, y;
        // Left presses: in the bar they choose a colour, below it they start a stroke.
        while (get_mouse_click(MOUSE_LEFT_DOWN, &x, &y)) {
            if (y < bar_height) {
                color = x / box_width;
                draw_palette_bar(color);
                drawing = false;
            } else {
                drawing = true;
                last_x = x;
                last_y = y;
                set_draw_color(color);
                draw_line(x, y, x, y);  // a click alone leaves a dot
            }
        }
        // Moves while the left button is down continue the stroke.
        while (get_mouse_click(MOUSE_MOVE, &x, &y)) {
            if (!drawing) continue;
            if (y < bar_height) y = bar_height;  // keep off the palette bar
            set_draw_color(color);
            draw_line(last_x, last_y, x, y);
            last_x = x;
            last_y = y;
        }
        if (!mouse_button_down(MOUSE_BUTTON_LEFT)) drawing = false;

        // A right press on the canvas floods the area around the point with
        // the chosen colour, up to lines of that colour.
        while (get_mouse_click(MOUSE_RIGHT_DOWN, &x, &y)) {
            if (y < bar_height) continue;
            set_fill_style(1, color);
            flood_fill(x, y, color);
        }

        if (pressed('C', c_down)) clear_canvas();
        if (pressed('S', s_down) &&
            !save_image_file("paint.bmp", 0, bar_height, width - 1, height - 1, false, nullptr))
            get_error_code();  // the failure is reported; this program just goes on

        // Give the processor back between looks at the mouse.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close_window(-2);
    return 0;
}
