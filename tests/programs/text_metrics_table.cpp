// Writes text_width and text_height of sample texts for every font, size
// 1..10 and both directions, one line each: font size direction width
// height text. scripts/text-metrics-reference.sh runs it to make the
// reference table that the SDL2 build's text is compared with.
#include <cstdio>

#include "graphics.h"

int main() {
    if (open_window(320, 200, "text metrics", 0, 0, false, false) < 0) return 1;
    const char* samples[] = {"Hamburg", "Hg Wq 4", "The quick brown fox"};
    for (int font = 0; font <= 10; ++font)
        for (int size = 1; size <= 10; ++size)
            for (int direction = 0; direction <= 1; ++direction)
                for (const char* text : samples) {
                    set_text_style(font, direction, size);
                    std::printf("%d %d %d %d %d %s\n", font, size, direction,
                                 text_width(text), text_height(text), text);
                }
    close_window(-2);
    return 0;
}
