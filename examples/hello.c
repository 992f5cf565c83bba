/* hello.c: the smallest program. It opens a window, draws a frame, a bar
   and a line of text, and waits until a key is typed into the window.

   Build it with the library (CMake target `graphics`) and run it; type any
   key in the window to end it. */
#include "graphics.h"

int main(void) {
    /* A 400 x 200 client area titled "Hello", at the screen's top-left corner.
       Not double-buffered; closing the window with its close control ends
       the program. */
    if (open_window(400, 200, "Hello", 0, 0, false, true) < 0) return 1;

    set_draw_color(14);                  /* palette colour 14: yellow */
    draw_rectangle(10, 10, 389, 189);    /* corners are included */

    set_fill_style(1, 0x00C08040);       /* solid, packed 0x00BBGGRR: a blue */
    fill_bar(30, 120, 370, 170);

    set_draw_color(15);                  /* white */
    set_text_style(4, 0, 3);             /* font 4, horizontal, size 3 */
    draw_text_at(30, 40, "Hello from C!");
    draw_text_at(30, 80, "Type a key to end.");

    read_key();                          /* waits for a key typed in the window */
    close_window(-2);                    /* -2: every window */
    return 0;
}
