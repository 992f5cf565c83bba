// sprite_sheet.cpp: walkers cut from a sprite sheet, drawn with a
// transparent colour over a background that is drawn only once.
//
// The sheet is four frames of a little walker side by side, each 16 x 16,
// drawn by the program on a page nobody sees and taken with get_image. Its
// magenta pixels are the transparent colour: IMAGE_TRANSPARENT leaves them
// out, so the walkers show no square around them.
//
// Every frame of the animation:
//   1. copy_page_area copies the background (kept on page 2) over the hidden
//      page in one call, instead of drawing it again;
//   2. put_image_part puts one frame of the sheet for each walker, and
//      put_image_part_scaled a big one, mirrored when it walks left;
//   3. the hidden page is shown, and the pages swap.
// Type Escape, or close the window, to end it.
#include "graphics.h"

namespace {

constexpr int window_width = 480;
constexpr int window_height = 320;
constexpr int frame_size = 16;
constexpr int frame_count = 4;
constexpr int background_page = 2;
constexpr int magenta = 0x00FF00FF;  // the transparent colour, as 0x00BBGGRR
constexpr int escape = 27;

// Draws frame `n` of the walker with its top-left at (x, 0): a head, a body
// and legs that swing with n, on magenta.
void draw_walker(int x, int n) {
    set_fill_style(1, magenta);
    fill_bar(x, 0, x + frame_size, frame_size);
    set_fill_style(1, 14);                       // yellow head
    fill_bar(x + 6, 1, x + 10, 5);
    set_fill_style(1, 9);                        // light blue body
    fill_bar(x + 5, 5, x + 11, 11);
    const int swing = (n == 1 || n == 3) ? 0 : (n == 0 ? 2 : -2);
    set_draw_color(15);                          // white legs
    draw_line(x + 7, 11, x + 7 - swing, 15);
    draw_line(x + 9, 11, x + 9 + swing, 15);
}

// Draws the sheet on page 3, which is never shown, and takes it as an image.
graphics_image* make_sheet() {
    set_active_page(3);
    for (int n = 0; n < frame_count; ++n) draw_walker(n * frame_size, n);
    graphics_image* sheet = get_image(0, 0, frame_count * frame_size - 1, frame_size - 1);
    if (sheet) set_image_key_color(sheet, magenta);
    return sheet;
}

// The background, drawn once on its own page: sky, ground and a hill.
void draw_background() {
    set_active_page(background_page);
    set_fill_style(1, 0x00402010);
    fill_bar(0, 0, window_width, window_height);
    set_fill_style(1, 2);
    fill_bar(0, 260, window_width, window_height);
    set_fill_style(9, 10);
    fill_bar(280, 200, 460, 260);
    set_draw_color(15);
    set_text_style(4, 0, 2);
    draw_text_at(10, 290, "Sprites from one sheet; Escape ends.");
}

}  // namespace

int main() {
    // double_buffer: page 0 is shown while the first frame is drawn on page 1.
    if (open_window(window_width, window_height, "Sprite sheet", 0, 0, true, true) < 0) return 1;
    graphics_image* sheet = make_sheet();
    if (!sheet) return 1;
    draw_background();

    constexpr int walkers = 12;
    int x[walkers], speed[walkers];
    for (int i = 0; i < walkers; ++i) {
        x[i] = (i * 151) % window_width;
        speed[i] = 1 + i % 3;
    }
    int big_x = 40, big_speed = 3;
    bool running = true;
    for (int tick = 0; running; ++tick) {
        while (key_waiting())
            if (read_key() == escape) running = false;

        const int hidden = 1 - get_visual_page();
        set_active_page(hidden);
        // 1. The whole background back in one copy.
        copy_page_area(background_page, 0, 0, window_width - 1, window_height - 1, hidden, 0, 0);
        // 2. Each walker shows the frame of its step: frame n is the sheet's
        //    rectangle (n * 16, 0)-(n * 16 + 15, 15).
        for (int i = 0; i < walkers; ++i) {
            x[i] = (x[i] + speed[i]) % (window_width + frame_size);
            const int n = (tick / 6 + i) % frame_count;
            put_image_part(x[i] - frame_size, 150 + (i % 4) * 25, sheet, n * frame_size, 0,
                           n * frame_size + frame_size - 1, frame_size - 1, IMAGE_TRANSPARENT);
        }
        // The big walker, four times the size; a negative width mirrors it.
        big_x += big_speed;
        if (big_x < 0 || big_x > window_width - 64) big_speed = -big_speed;
        const int n = (tick / 8) % frame_count;
        put_image_part_scaled(big_x, 40, big_speed > 0 ? 64 : -64, 64, sheet, n * frame_size, 0,
                              n * frame_size + frame_size - 1, frame_size - 1, IMAGE_TRANSPARENT);
        // 3. Show the finished frame.
        set_visual_page(hidden);
        wait_for_frame(60);
    }

    free_image(sheet);
    close_window(-2);
    return 0;
}
