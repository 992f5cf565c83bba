// Draws the scene on the memory backend and writes the visual page's
// pixels (0x00RRGGBB, rows top down) to the file named by the argument.
#include <cstdio>

#include "core/page_guard.h"
#include "core/library_state.h"
#include "graphics.h"
#include "scene.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int window = open_window(scene_width, scene_height, "reference", 0, 0, false, false);
    if (window < 0) return 1;
    draw_scene();
    WindowState& state = *library.window_records[static_cast<std::size_t>(window)];
    const LockedPage page(state, PageChoice::visual);
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || !page.memory().pixels) return 1;
    for (int y = 0; y < scene_height; ++y)
        for (int x = 0; x < scene_width; ++x) {
            const std::uint32_t pixel = *page.at(x, y) & 0xFFFFFFu;
            std::fwrite(&pixel, sizeof pixel, 1, file);
        }
    return std::fclose(file) == 0 ? 0 : 1;
}
