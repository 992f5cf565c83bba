// What the SDL2 tests share: the library's own view of a window's pages.
#ifndef TESTS_SDL2_SDL2_TEST_SUPPORT_H
#define TESTS_SDL2_SDL2_TEST_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

// The pixels (0x00RRGGBB, rows top down) of window `window`'s visual page.
std::vector<std::uint32_t> visual_page_pixels(int window);

// The scene as the memory backend draws it (sdl2_scene_reference).
std::vector<std::uint32_t> reference_scene();

// How many pixels differ.
std::size_t differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);

#endif
