// clock.cpp: a live analogue clock. A circle for the face, short lines for
// the hours, an arc around it, a pie slice that grows with the seconds and
// three hands. Each second's picture is drawn on the hidden page and then
// shown whole, so the hands never flicker. Escape or the close control ends it.
#include <cmath>
#include <ctime>

#include "graphics.h"

namespace {

const int size = 320;
const int cx = size / 2, cy = size / 2;  // the face's centre
const double pi = 3.14159265358979;

// The point `length` pixels from the centre at `fraction` of a full turn,
// clockwise from 12 o'clock (screen y grows downwards).
int hand_x(double fraction, int length) { return cx + (int)std::lround(length * std::sin(2 * pi * fraction)); }
int hand_y(double fraction, int length) { return cy - (int)std::lround(length * std::cos(2 * pi * fraction)); }

void draw_hand(double fraction, int length, int thickness, int color) {
    set_line_style(0, 0, thickness);
    set_draw_color(color);
    draw_line(cx, cy, hand_x(fraction, length), hand_y(fraction, length));
}

void draw_clock(const std::tm& now) {
    set_background_color(0);
    clear_page();

    // Seconds as a pie slice: angles run counter-clockwise from 3 o'clock,
    // so the slice starts at 12 o'clock (90 degrees) and grows clockwise.
    set_draw_color(1);
    set_fill_style(1, 1);  // dark blue
    fill_pie(cx, cy, 90 - 6 * now.tm_sec, 90, 120);

    set_line_style(0, 0, 3);
    set_draw_color(15);
    draw_circle(cx, cy, 130);
    set_line_style(0, 0, 1);
    set_draw_color(14);
    draw_arc(cx, cy, 0, 360, 140);  // a whole turn: the outer ring

    for (int hour = 0; hour < 12; ++hour) {  // hour marks
        set_line_style(0, 0, hour % 3 == 0 ? 3 : 1);
        set_draw_color(15);
        draw_line(hand_x(hour / 12.0, 112), hand_y(hour / 12.0, 112),
                  hand_x(hour / 12.0, 126), hand_y(hour / 12.0, 126));
    }

    const double seconds = now.tm_sec / 60.0;
    const double minutes = (now.tm_min + seconds) / 60.0;
    const double hours = (now.tm_hour % 12 + minutes) / 12.0;
    draw_hand(hours, 70, 5, 15);
    draw_hand(minutes, 100, 3, 15);
    draw_hand(seconds, 110, 1, 12);
    set_fill_style(1, 12);
    fill_ellipse(cx, cy, 5, 5);  // the hub
}

}  // namespace

int main() {
    if (open_window(size, size, "Clock", 0, 0, true, true) < 0) return 1;

    int shown_second = -1;
    while (!close_requested()) {
        if (key_waiting() && read_key() == 27) break;  // Escape ends it

        std::time_t t = std::time(nullptr);
        std::tm now = *std::localtime(&t);
        if (now.tm_sec != shown_second) {           // a new second: a new picture
            shown_second = now.tm_sec;
            set_active_page(1 - get_visual_page());  // the hidden page
            draw_clock(now);
            set_visual_page(get_active_page());      // shown whole, at once
        }
        wait_for_frame(30);                          // look 30 times a second
    }
    close_window(-2);
    return 0;
}
