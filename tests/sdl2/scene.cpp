/*
 * Draws the picture the SDL2 tests share, using only the library's public calls, so the same
 * sequence can run both in a real window and on the memory backend and the results can be
 * compared. It first clears the page to background colour 1, so nothing drawn earlier survives
 * into the comparison.
 */
#include "scene.h"

#include "graphics.h"

void draw_scene() {
    set_background_color(1);
    clear_page();
    set_draw_color(14);
    draw_rectangle(4, 4, scene_width - 5, scene_height - 5);
    for (int style = 0; style < 4; ++style) {
        // Odd styles get thickness 3 and even ones thickness 1, so style 1 is thick and style 2 is
        // thin.
        set_line_style(style, 0, style % 2 ? 3 : 1);
        draw_line(10, 12 + 8 * style, 150, 20 + 8 * style);
    }
    // Resets the line style so later drawing does not inherit the last loop pass's style 3 with
    // thickness 3.
    set_line_style(0, 0, 1);
    for (int style = 1; style < 12; ++style) {
        set_fill_style(style, style + 2);
        // % binds tighter than +, so x is 10 + (25*(style-1) % 300). Styles 1–6 fill the first row
        // at y 60–85, and styles 7–11 fill the second row at y 90–115; style 7, for example, lands
        // at x 160.
        fill_bar(10 + 25 * (style - 1) % 300, 60 + 30 * ((style - 1) / 6),
                 30 + 25 * (style - 1) % 300, 85 + 30 * ((style - 1) / 6));
    }
    set_draw_color(15);
    set_fill_style(1, 4);
    fill_ellipse(60, 180, 40, 25);
    draw_arc(160, 180, 30, 250, 35);
    fill_pie(250, 180, 45, 300, 40);
    const int triangle[] = {180, 20, 300, 40, 220, 50};
    set_fill_style(9, 10);
    fill_polygon(3, triangle);
    // The pixels form a stepped diagonal that wraps once: x=0 goes to (270,10), x=1 to (271,10),
    // and x=20 to (270,20). The colour cycles through 0–15.
    for (int x = 0; x < 40; ++x) put_pixel(270 + x % 20, 10 + x / 2, x % 16);
}
