// Presenting with the SDL2 backend against the raw SDL2 calls that do the
// same, in one run: a 1920 x 1080 frame shown with refresh_window, and a
// 640 x 480 page flip (set_visual_page), each against the raw sequence
// (texture update + copy + present) of a program that owns SDL itself, at
// the same size. SDL wants one thread per process for its video, so the raw
// side runs in a child process of this program, in rounds that alternate
// with the library's. Then a 640 x 480 frame of 200 sprites, 200 lines and
// 20 texts drawn and shown, against the 16.7 ms of a 60 Hz frame.
//
// Run on an X display of at least 1920 x 1080: bench_sdl2_present [frames]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics.h"

namespace {

constexpr int width = 1920, height = 1080;
constexpr int flip_width = 640, flip_height = 480;

double now_ms() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The raw side: ms per frame over `frames` frames of `page_width` x `page_height`.
int raw_side(int frames, int page_width, int page_height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("raw", 0, 0, page_width, page_height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                        SDL_TEXTUREACCESS_STREAMING, page_width,
                                                        page_height)
                                    : nullptr;
    if (!texture) return 1;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page_width) * page_height);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    // One frame first, as the library's side shows one before it counts.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), page_width * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const double start = now_ms();
    for (int i = 0; i < frames; ++i) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), page_width * 4);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%f %s\n", (now_ms() - start) / frames, info.name ? info.name : "?");
    SDL_Quit();
    return 0;
}

// The renderer SDL chose, as the raw side reports it (the library's is
// chosen the same way).
std::string renderer_name = "?";

double raw_round(const char* self, int frames, int page_width, int page_height) {
    const std::string command = std::string(self) + " raw " + std::to_string(frames) + " " +
                                std::to_string(page_width) + " " + std::to_string(page_height);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    double ms = -1;
    char name[64] = "?";
    if (std::fscanf(child, "%lf %63s", &ms, name) != 2) ms = -1;
    renderer_name = name;
    pclose(child);
    return ms;
}

double library_round(int frames) {
    refresh_window();
    const double start = now_ms();
    for (int i = 0; i < frames; ++i) refresh_window();
    return (now_ms() - start) / frames;
}

// Page flips: pages 0 and 1 shown in turn, each different.
double flip_round(int frames) {
    set_visual_page(1);
    const double start = now_ms();
    for (int i = 0; i < frames; ++i) set_visual_page(i % 2);
    return (now_ms() - start) / frames;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 200 sprites, 200 lines, 20 texts, shown: ms per frame.
double scene_frames(int frames) {
    const int window = open_window(640, 480, "frame", 0, 0, false, false);
    if (window < 0) return -1;
    set_auto_refresh(false);
    set_fill_style(1, 14);
    fill_bar(0, 0, 16, 16);
    set_draw_color(4);
    draw_circle(8, 8, 6);
    graphics_image* sprite = get_image(0, 0, 15, 15);
    const double start = now_ms();
    for (int frame = 0; frame < frames; ++frame) {
        clear_page();
        for (int i = 0; i < 200; ++i)
            put_image((i * 37 + frame) % 620, (i * 53 + frame) % 460, sprite, IMAGE_COPY);
        for (int i = 0; i < 200; ++i) {
            set_draw_color(i % 15 + 1);
            draw_line(i * 3, 0, 639 - i * 3, 479);
        }
        for (int i = 0; i < 20; ++i) draw_text_at(10, i * 22, "Score 12345");
        refresh_window();
    }
    const double ms = (now_ms() - start) / frames;
    free_image(sprite);
    close_window(window);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "raw") == 0)
        return raw_side(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    const int frames = argc >= 2 ? std::atoi(argv[1]) : 100;
    // Rounds alternate between the two sides, so a burst of load from other
    // programs falls on both; the medians are compared.
    const int rounds = 5;
    std::vector<double> raw, library_ms, raw_flip, flip_ms;
    for (int round = 0; round < rounds; ++round) {
        raw.push_back(raw_round(argv[0], frames, width, height));
        const int window = open_window(width, height, "library", 0, 0, false, false);
        if (window < 0) return 1;
        for (int y = 0; y < height; y += 8) {
            set_draw_color(y % 15 + 1);
            draw_line(0, y, width - 1, height - 1 - y);
        }
        library_ms.push_back(library_round(frames));
        close_window(window);
        raw_flip.push_back(raw_round(argv[0], frames, flip_width, flip_height));
        const int flipped = open_window(flip_width, flip_height, "flip", 0, 0, false, false);
        if (flipped < 0) return 1;
        set_active_page(1);
        set_background_color(3);
        clear_page();
        flip_ms.push_back(flip_round(frames));
        close_window(flipped);
    }
    if (*std::min_element(raw.begin(), raw.end()) <= 0 ||
        *std::min_element(raw_flip.begin(), raw_flip.end()) <= 0)
        return 1;
    const double raw_median = median(raw), library_median = median(library_ms);
    std::printf("present %dx%d, median of %d rounds of %d frames, renderer %s:\n", width, height,
                rounds, frames, renderer_name.c_str());
    std::printf("  raw SDL2 (update texture + copy + present): %7.3f ms/frame\n", raw_median);
    std::printf("  library (refresh_window):                   %7.3f ms/frame  (%.2fx raw)\n",
                library_median, library_median / raw_median);
    const double raw_flip_median = median(raw_flip), flip_median = median(flip_ms);
    std::printf("flip %dx%d, the same rounds:\n", flip_width, flip_height);
    std::printf("  raw SDL2 (update texture + copy + present): %7.3f ms/frame\n", raw_flip_median);
    std::printf("  library (set_visual_page):                  %7.3f ms/frame  (%.2fx raw)\n",
                flip_median, flip_median / raw_flip_median);
    std::printf("640x480 frame, 200 sprites + 200 lines + 20 texts, shown: %.3f ms/frame "
                "(60 Hz allows 16.667)\n",
                scene_frames(frames));
    return 0;
}
