// bounce.cpp: a ball that bounces around the window and a paddle that the
// left and right arrow keys move, at 60 frames per second, without flicker.
//
// The trick is page flipping: every frame is drawn on the page that is NOT
// shown, and only then shown whole. The viewer never sees a half-drawn frame.
//
// Escape or the window's close control ends the program.
#include <cstdio>

#include "graphics.h"

namespace {

const int width = 640;
const int height = 480;

const int ball_size = 16;
const int paddle_width = 100;
const int paddle_height = 12;
const int paddle_y = height - 40;
const int paddle_step = 24;  // pixels per arrow key press

// Codes read_key gives: Escape is a character; the arrows come as 0 followed
// by the key's scan code.
const int escape = 27;
const int left_arrow = 0x4B;
const int right_arrow = 0x4D;

}  // namespace

int main() {
    // double_buffer: drawing starts on page 1 while page 0 is shown.
    // close_exits is false: the loop below asks close_requested() instead, so
    // the program can end in its own way.
    if (open_window(width, height, "Bounce", 0, 0, true, false) < 0) return 1;

    int ball_x = 100, ball_y = 80;   // top-left corner of the ball
    int speed_x = 4, speed_y = 3;    // pixels per frame
    int paddle_x = (width - paddle_width) / 2;
    int hits = 0;
    bool running = true;

    // Settings that stay the same for every frame are made once.
    set_background_color(1);  // dark blue: what clear_page() fills with
    set_draw_color(15);       // white text
    set_text_style(0, 0, 1);

    while (running) {
        // 1. Read every key that arrived since the last frame, without
        //    waiting: key_waiting() says whether read_key() has one ready.
        //    (A query of whether a key is held down would move the paddle
        //    more smoothly; typed keys repeat at the keyboard's rate.)
        while (key_waiting()) {
            const int key = read_key();
            if (key == escape) running = false;
            if (key == 0) {
                const int scan_code = read_key();
                if (scan_code == left_arrow) paddle_x -= paddle_step;
                if (scan_code == right_arrow) paddle_x += paddle_step;
            }
        }
        if (close_requested()) running = false;
        if (paddle_x < 0) paddle_x = 0;
        if (paddle_x > width - paddle_width) paddle_x = width - paddle_width;

        // 2. Move the ball; bounce off the walls and the paddle.
        ball_x += speed_x;
        ball_y += speed_y;
        if (ball_x < 0 || ball_x + ball_size > width) speed_x = -speed_x;
        if (ball_y < 0) speed_y = -speed_y;
        const bool over_paddle = ball_x + ball_size > paddle_x && ball_x < paddle_x + paddle_width;
        if (speed_y > 0 && over_paddle && ball_y + ball_size >= paddle_y &&
            ball_y + ball_size <= paddle_y + paddle_height) {
            speed_y = -speed_y;
            ++hits;
        }
        if (ball_y > height) {  // missed: serve again from the top
            ball_x = 100;
            ball_y = 80;
            hits = 0;
        }

        // 3. Draw the frame on the hidden page...
        const int hidden = 1 - get_visual_page();
        set_active_page(hidden);
        clear_page();
        set_fill_style(1, 14);    // solid yellow ball
        fill_bar(ball_x, ball_y, ball_x + ball_size, ball_y + ball_size);
        set_fill_style(1, 15);    // solid white paddle
        fill_bar(paddle_x, paddle_y, paddle_x + paddle_width, paddle_y + paddle_height);
        char line[64];
        std::snprintf(line, sizeof line, "Arrows move, Escape ends. Hits: %d", hits);
        draw_text_at(10, 10, line);

        // 4. ...then show it whole, and wait for the next of 60 frames a second.
        set_visual_page(hidden);
        wait_for_frame(60);
    }
    close_window(-2);
    return 0;
}
