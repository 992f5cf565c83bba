// Draws with arguments that once hung or could crash the library, so that a
// test can watch for a crash or a hang from outside. The scenario is the
// first argument:
//   long-lines      lines to 30000 and to the ends of the int range, every
//                   style, thin and thick
//   hostile-shapes  shapes with extreme, degenerate and bad arguments
// Exit status 0 when everything returned.
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics.h"

int main(int argc, char** argv) {
    const char* scenario = argc > 1 ? argv[1] : "";
    if (open_window(320, 240, "hostile", 0, 0, false, false) < 0) return 2;
    if (!std::strcmp(scenario, "long-lines")) {
        for (int thickness : {1, 3, 15})
            for (int style = 0; style <= 4; ++style) {
                set_line_style(style, 0x1C47, thickness);
                draw_line(0, 0, 30000, 30000);
                draw_line(0, 0, INT_MAX, INT_MAX);
                draw_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                draw_line(INT_MIN, 100, INT_MAX, 100);
                draw_line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
                draw_rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                move_to(INT_MIN, 5);
                line_to(INT_MAX, 200);
                line_relative(INT_MIN, INT_MIN);
            }
        close_window(-2);
        return 0;
    }
    if (!std::strcmp(scenario, "hostile-shapes")) {
        set_line_style(0, 0, 7);
        for (int r : {0, -1, INT_MIN, INT_MAX, 1 << 16, (1 << 16) + 1, 1 << 24}) {
            draw_circle(160, 120, r);
            draw_ellipse(INT_MAX, INT_MIN, r, r);
            fill_ellipse(160, 120, r, 3);
            draw_arc(160, 120, INT_MIN, INT_MAX, r);
            fill_pie(160, 120, 720, -720, r);
            draw_elliptical_arc(0, 0, 350, 10, r, 2);
            fill_elliptical_pie(INT_MIN, INT_MAX, 0, 90, r, r);
        }
        const int huge[] = {INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, INT_MAX};
        fill_polygon(4, huge);
        draw_polygon(4, huge);
        draw_polyline(4, huge);
        for (int count : {-1, 0, 1, 2, INT_MAX, INT_MIN}) {
            fill_polygon(count, nullptr);
            draw_polyline(count, count > 0 && count <= 4 ? huge : nullptr);
        }
        std::vector<int> million(2000000);
        // A million corners around a circle, partly off the page.
        for (int i = 0; i < 1000000; ++i) {
            const double a = i * 6.283185307179586 / 1000000;
            million[2 * i] = static_cast<int>(std::lround(200 + 150 * std::cos(a)));
            million[2 * i + 1] = static_cast<int>(std::lround(120 + 150 * std::sin(a)));
        }
        fill_polygon(1000000, million.data());
        draw_polyline(1000000, million.data());
        flood_fill(INT_MIN, INT_MAX, 3);
        flood_fill(10, 10, 0x01000000);
        put_pixel(INT_MIN, INT_MAX, 5);
        (void)get_pixel(INT_MAX, INT_MIN);
        close_window(-2);
        return 0;
    }
    return 2;
}
