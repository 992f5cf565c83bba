// The SDL2 backend's part of a window. The SDL objects belong to the event
// thread alone; the input states are written by it and read by the
// program's threads as atomics.
#ifndef GRAPHICS_BACKENDS_SDL2_SDL2_WINDOW_H
#define GRAPHICS_BACKENDS_SDL2_SDL2_WINDOW_H

#include <atomic>
#include <cstdint>

#include "core/window_state.h"
#include "graphics.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

constexpr int mouse_button_count = 3;
// Key numbers of key_down: characters below 256, 256 + scan code above.
constexpr int key_number_count = key_number_limit;

struct WindowPlatform {
    // ---- Event thread only --------------------------------------------------
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::uint32_t window_id = 0;
    double last_repaint_ms = 0;

    // Set by any thread: the visual page is to be shown at the next frame.
    std::atomic<bool> repaint_wanted{false};

    // ---- Input states: written by the event thread (the queues are the
    // record's, core/window_events.h) -----------------------------------------
    std::atomic<bool> keys_down[key_number_count] = {};
    std::atomic<bool> buttons_down[mouse_button_count] = {};
    std::atomic<int> wheel_notches{0};
};

#endif
