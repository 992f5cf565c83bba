// plot.cpp: draws the curve y = sin x for x from -2 pi to 2 pi, with axes,
// tick marks and labels. It shows how to turn the numbers of a function into
// pixels, and uses the drawing position: move_to starts the curve and
// line_to draws each next piece of it.
//
// Type Escape (or any key) in the window, or click its close control, to end.
#include <cmath>
#include <cstdio>

#include "graphics.h"

namespace {

const int width = 640, height = 400;
const int left = 50, right = 610;    // the plot area, in pixels
const int top = 40, bottom = 360;
const double pi = 3.14159265358979323846;
const double x_min = -2 * pi, x_max = 2 * pi;  // the numbers it shows
const double y_min = -1.25, y_max = 1.25;

// From numbers to pixels: a straight-line map of each range onto the area.
// y grows downwards on the screen, so the y map is turned over.
int pixel_x(double x) { return left + static_cast<int>(std::lround((x - x_min) / (x_max - x_min) * (right - left))); }
int pixel_y(double y) { return bottom - static_cast<int>(std::lround((y - y_min) / (y_max - y_min) * (bottom - top))); }

}  // namespace

int main() {
    // close_exits: clicking the close control ends the program.
    if (open_window(width, height, "Plot", 0, 0, false, true) < 0) return 1;

    // The axes: x through y = 0, y through x = 0.
    set_draw_color(7);  // light grey
    draw_line(left, pixel_y(0), right, pixel_y(0));
    draw_line(pixel_x(0), top, pixel_x(0), bottom);

    // Ticks and labels: every pi/2 on the x axis, every 0.5 on the y axis.
    set_text_style(0, 0, 1);
    char label[16];
    for (int k = -4; k <= 4; ++k) {
        const int x = pixel_x(k * pi / 2);
        draw_line(x, pixel_y(0) - 4, x, pixel_y(0) + 4);
        if (k != 0) {
            std::snprintf(label, sizeof label, "%gpi", k / 2.0);
            draw_text_at(x - 12, pixel_y(0) + 8, label);
        }
    }
    for (int k = -2; k <= 2; ++k) {
        const int y = pixel_y(k * 0.5);
        draw_line(pixel_x(0) - 4, y, pixel_x(0) + 4, y);
        if (k != 0) {
            std::snprintf(label, sizeof label, "%4.1f", k * 0.5);
            draw_text_at(pixel_x(0) - 44, y - 6, label);
        }
    }

    // The curve: one short line per pixel column, from the drawing position
    // to the next point.
    set_draw_color(14);  // yellow
    set_line_style(0, 0, 2);
    move_to(left, pixel_y(std::sin(x_min)));
    for (int px = left + 1; px <= right; ++px) {
        const double x = x_min + (px - left) * (x_max - x_min) / (right - left);
        line_to(px, pixel_y(std::sin(x)));
    }

    // A dot on every zero of the curve.
    set_fill_style(1, 12);  // solid light red
    set_line_style(0, 0, 1);
    for (int k = -2; k <= 2; ++k) fill_ellipse(pixel_x(k * pi), pixel_y(0), 4, 4);

    set_draw_color(15);
    draw_text_at(left, 10, "y = sin x      (type Escape to end)");

    // Wait for a key typed into the window; Escape (27) or any other ends it.
    read_key();
    close_window(-2);
    return 0;
}
