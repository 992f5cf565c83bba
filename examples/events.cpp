// events.cpp: a tiny diagram tool that reads every input from one queue.
//
// Click to place a box; a key typed next colours the box placed last (1..9),
// or deletes it (Delete). The arrow keys move it, once per press, however
// short the press: key_pressed answers whether the key went down since the
// last frame asked. Because keys and clicks come from one queue in the order
// they happened, a key typed after a click always applies to that click's
// box, however slowly the program reads.
//
// Escape or the window's close control ends the program.
#include <cstdio>
#include <vector>

#include "graphics.h"

namespace {

const int width = 480;
const int height = 320;
const int box_size = 40;
const int step = 10;  // pixels per arrow press

struct Box {
    int x, y;  // centre
    int color;
};

void draw(const std::vector<Box>& boxes) {
    clear_page();
    set_draw_color(15);
    draw_text_at(8, 8, "Click: box. 1-9: colour. Arrows: move. Delete. Esc: quit.");
    for (const Box& box : boxes) {
        set_fill_style(1, box.color);
        fill_bar(box.x - box_size / 2, box.y - box_size / 2, box.x + box_size / 2,
                 box.y + box_size / 2);
    }
    draw_rectangle(0, 0, width - 1, height - 1);
}

}  // namespace

int main() {
    if (open_window(width, height, "Events", 0, 0, true, false) < 0) return 1;
    std::vector<Box> boxes{{width / 2, height / 2, 14}};
    bool running = true;
    while (running) {
        // Everything that happened since the last frame, in order; the wait
        // of 15 ms paces the loop when nothing happens.
        graphics_event event;
        int timeout_ms = 15;
        while (running && wait_event(&event, timeout_ms)) {
            timeout_ms = 0;
            if (event.lost > 0) std::printf("%d events lost\n", event.lost);
            switch (event.kind) {
            case MOUSE_LEFT_UP:
                boxes.push_back(Box{event.x, event.y, 10});
                break;
            case GRAPHICS_EVENT_KEY_TYPED:
                if (event.code == GRAPHICS_KEY_ESCAPE) running = false;
                else if (event.code >= '1' && event.code <= '9' && !boxes.empty())
                    boxes.back().color = event.code - '0';
                else if (event.code == GRAPHICS_KEY_DELETE && !boxes.empty())
                    boxes.pop_back();
                break;
            case GRAPHICS_EVENT_CLOSE_REQUEST:
                running = false;
                break;
            }
        }
        if (!boxes.empty()) {
            Box& box = boxes.back();
            if (key_pressed(GRAPHICS_KEY_LEFT)) box.x -= step;
            if (key_pressed(GRAPHICS_KEY_RIGHT)) box.x += step;
            if (key_pressed(GRAPHICS_KEY_UP)) box.y -= step;
            if (key_pressed(GRAPHICS_KEY_DOWN)) box.y += step;
        }
        draw(boxes);
        set_visual_page(get_active_page());
        set_active_page(1 - get_active_page());
    }
    close_window(-1);
    return 0;
}
