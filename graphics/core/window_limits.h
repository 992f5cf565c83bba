// What a window can be made with: the sizes its four pages can hold and the
// longest title the platform's window accepts. Pure arithmetic.
#ifndef GRAPHICS_CORE_WINDOW_LIMITS_H
#define GRAPHICS_CORE_WINDOW_LIMITS_H

#include <string>

// Each side of the client area: 1..32767 pixels (coordinates of the pages'
// drawing calls stay within 16 bits).
constexpr int max_window_side = 32767;
// Pixels of one page: four pages of 32-bit pixels take at most 256 MiB.
constexpr long long max_window_pixels = 16LL * 1024 * 1024;
// Characters of a title; a longer one is cut to this length.
constexpr std::size_t max_title_length = 4095;

// True when a width x height client area is within the limits above.
bool window_size_allowed(int width, int height);

// The title a window gets: `title` (null: empty) cut to max_title_length.
std::string window_title_for(const char* title);

// The error box's text when the pages of a width x height window cannot be had.
std::string pages_not_had_text(int width, int height);

#endif
