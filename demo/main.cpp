// Draws a labelled bar chart, waits for a key and closes.
#include "graphics.h"

int main(int, char**) {
    open_window(640, 480, "Bar Chart", 0, 0, false, true);

    set_draw_color(14);
    draw_rectangle(10, 30, 629, 450);
    draw_rectangle(9, 29, 630, 451);

    set_text_style(3, 0, 2);
    set_draw_color(15);
    draw_text_at(275, 0, "Bar Chart");

    set_line_style(0, 0, 2);
    draw_line(80, 420, 80, 60);
    draw_line(80, 420, 580, 420);
    draw_line(70, 70, 80, 60);
    draw_line(90, 70, 80, 60);
    draw_line(570, 410, 580, 420);
    draw_line(570, 430, 580, 420);

    draw_text_at(75, 35, "Y");
    draw_text_at(590, 405, "X");
    draw_text_at(65, 415, "O");

    struct Bar {
        int left, top, right, bottom, style, color;
    };
    const Bar bars[] = {
        {150, 100, 200, 419, 2, 9},   // horizontal lines, light blue
        {225, 150, 275, 419, 8, 12},  // diagonal cross-hatch, light red
        {300, 200, 350, 419, 10, 10}, // widely spaced dots, light green
        {375, 125, 425, 419, 9, 13},  // interleaved pairs, light magenta
        {450, 175, 500, 419, 7, 11},  // cross-hatch, light cyan
    };
    for (const Bar& bar : bars) {
        set_fill_style(bar.style, bar.color);
        fill_bar(bar.left, bar.top, bar.right, bar.bottom);
    }

    read_key();
    close_window(-2);
    return 0;
}
