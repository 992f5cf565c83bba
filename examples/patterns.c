/* patterns.c: lines and fills, then a picture saved to a file.

   The top row shows the twelve fill styles, the rows below the five line
   styles (style 4 draws a dash pattern of your own) in growing thickness.
   The finished picture is saved as patterns.bmp in the current folder.
   Type Escape (or close the window) to end it. */
#include "graphics.h"

#include <stdio.h>

int main(void) {
    int style, x, y;
    if (open_window(480, 300, "Lines and fills", 0, 0, false, true) < 0) return 1;

    /* Fill styles 0..11: fill_bar covers left..right-1 and top..bottom-1 and
       draws no outline, so the outline comes from draw_rectangle. Style 0
       fills with the background colour (black); a hatch leaves the
       background showing between its lines. */
    set_draw_color(15);
    for (style = 0; style < 12; ++style) {
        x = 12 + (style % 6) * 76;
        y = 12 + (style / 6) * 64;
        set_fill_style(style, 11);                /* palette colour 11: light cyan */
        fill_bar(x, y, x + 64, y + 52);
        draw_rectangle(x, y, x + 63, y + 51);     /* corners included */
    }

    /* Line styles 0..3 are built in; style 4 repeats the low 16 bits of the
       pattern, bit 0 first: 0x0F0F is four pixels on, four off. */
    for (style = 0; style <= 4; ++style) {
        y = 150 + style * 28;
        set_draw_color(style == 4 ? 0x0040C0FF : 14);   /* packed 0x00BBGGRR: orange */
        set_line_style(style, 0x0F0F, 1 + style);
        draw_line(12, y, 467, y);
    }
    set_line_style(0, 0, 1);

    /* Arguments out of range change nothing and leave an error code. */
    set_fill_style(40, 1);
    printf("set_fill_style(40, 1): %s\n", get_error_message(get_error_code()));

    /* The whole page (corners included) as a .bmp file; the same is in the
       window's system menu as "Save image as...", with "Print" beside it. */
    if (!save_image_file("patterns.bmp", 0, 0, 479, 299, true, NULL))
        printf("patterns.bmp could not be written\n");

    while (read_key() != 27) {                    /* 27: Escape */
    }
    close_window(-2);
    return 0;
}
