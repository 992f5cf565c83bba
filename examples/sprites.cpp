// sprites.cpp: a sprite loaded from a picture file, moved over a drawn
// background without redrawing it.
//
// The sprite is the file "sprite.png" in the current folder. When it is not
// there yet, the program draws a little ship and saves it with
// save_image_file (a name ending in .png gives a PNG file). Then it loads the
// file with load_image_file, glides the ship across the window once, and
// lets you steer it with the arrow keys. Type Escape, or close the window, to
// end it.
//
// How the sprite moves: before the ship is put somewhere, get_image keeps a
// copy of the background it is about to cover; to move it, that copy is put
// back (the background is whole again) and the same is done at the new place.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "graphics.h"

namespace {

const char* const sprite_file = "sprite.png";
constexpr int window_width = 480;
constexpr int window_height = 320;
constexpr int sprite_size = 32;
constexpr int sky_color = 0x00401000;  // dark blue, as 0x00BBGGRR

// Draws the ship in the window's top-left corner and saves that corner as
// the sprite file. The background drawn afterwards covers the corner again.
bool make_sprite_file() {
    set_fill_style(1, sky_color);              // the sky behind the ship
    fill_bar(0, 0, sprite_size, sprite_size);
    set_fill_style(1, 7);                      // light grey hull
    fill_bar(4, 12, 28, 22);
    set_fill_style(1, 12);                     // light red nose
    fill_bar(28, 14, 32, 20);
    set_fill_style(1, 11);                     // light cyan cabin
    fill_bar(12, 6, 22, 12);
    set_draw_color(14);                        // yellow flame
    draw_line(0, 17, 3, 17);
    // Corners are included: (0, 0) to (31, 31) is 32 x 32 pixels.
    return save_image_file(sprite_file, 0, 0, sprite_size - 1, sprite_size - 1, true, nullptr);
}

// A sky, hills and a few stars: drawn once, never redrawn.
void draw_background() {
    set_fill_style(1, sky_color);
    fill_bar(0, 0, window_width, window_height);
    set_fill_style(1, 2);                      // green ground
    fill_bar(0, 250, window_width, window_height);
    set_fill_style(9, 10);                     // a patterned hill
    fill_bar(300, 200, 440, 250);
    set_fill_style(1, 15);
    for (int i = 0; i < 40; ++i) {             // white stars, 2 x 2 pixels
        const int x = (i * 97) % window_width, y = (i * 53) % 200;
        fill_bar(x, y, x + 2, y + 2);
    }
    set_draw_color(15);
    set_text_style(4, 0, 2);
    draw_text_at(10, 280, "Arrow keys move the ship; Escape ends.");
}

// The ship and the background it covers.
struct Sprite {
    graphics_image* picture;
    graphics_image* under = nullptr;  // the background below the ship
    int x = 0;
    int y = 0;

    // Puts the ship at (x, y), keeping the background it covers.
    void show_at(int new_x, int new_y) {
        x = new_x;
        y = new_y;
        under = get_image(x, y, x + get_image_width(picture) - 1,
                          y + get_image_height(picture) - 1);
        put_image(x, y, picture, IMAGE_COPY);
    }

    // Puts the background back, then shows the ship at the new place.
    void move_to(int new_x, int new_y) {
        put_image(x, y, under, IMAGE_COPY);
        free_image(under);
        show_at(new_x, new_y);
    }
};

}  // namespace

int main() {
    // Closing the window with its close control ends the program.
    if (open_window(window_width, window_height, "Sprites", 0, 0, false, true) < 0) return 1;

    graphics_image* picture = load_image_file(sprite_file);
    if (!picture && make_sprite_file()) picture = load_image_file(sprite_file);
    if (!picture) {
        std::printf("Could not make or load %s: %s\n", sprite_file,
                    get_error_message(get_error_code()));
        close_window(-2);
        return 1;
    }

    draw_background();
    Sprite ship{picture};
    ship.show_at(0, 120);

    // Glide across once: 4 pixels every 15 milliseconds.
    for (int x = 4; x <= 200; x += 4) {
        ship.move_to(x, 120);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }

    // Steer with the arrow keys: each comes as 0 followed by its scan code.
    for (;;) {
        const int key = read_key();
        if (key == 27) break;  // Escape
        if (key != 0) continue;
        int x = ship.x, y = ship.y;
        switch (read_key()) {
            case 0x48: y -= 8; break;  // up
            case 0x50: y += 8; break;  // down
            case 0x4B: x -= 8; break;  // left
            case 0x4D: x += 8; break;  // right
            default: continue;
        }
        // Kept inside the window, so that the background kept below the
        // ship is always a whole 32 x 32 block.
        x = std::max(0, std::min(x, window_width - sprite_size));
        y = std::max(0, std::min(y, window_height - sprite_size));
        ship.move_to(x, y);
    }

    free_image(ship.under);
    free_image(picture);
    close_window(-2);
    return 0;
}
