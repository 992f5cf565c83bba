/* fonts.c: shows the eleven numbered fonts, each at size 3 and with its
   number, one line each. Type a key in the window to end it. */
#include <stdio.h>

#include "graphics.h"

int main(void) {
    if (open_window(560, 460, "Fonts", 0, 0, false, true) < 0) return 1;

    set_draw_color(15);
    for (int font = 0; font <= 10; ++font) {
        char line[64];
        snprintf(line, sizeof line, "Font %d: Quick fox 0123", font);
        set_text_style(font, 0, font == 2 ? 6 : 3);  /* font 2 is tiny at size 3 */
        /* Each line starts 40 pixels below the one before. */
        draw_text_at(10, 10 + font * 40, line);
    }
    read_key();
    close_window(-2);
    return 0;
}
