// Images held by programs: the record behind the public handle, the ways of
// putting one on a page, and the arithmetic of the page areas that getting
// and putting an image read and touch.
#ifndef GRAPHICS_CORE_IMAGES_H
#define GRAPHICS_CORE_IMAGES_H

#include <cstdint>

#include "core/page_area.h"
#include "core/pixel_image.h"
#include "core/window_state.h"
#include "graphics.h"

// The key of an image with no transparent colour: no pixel's colour matches it.
constexpr std::uint32_t no_key_color = 0xFFFFFFFFu;

// The record behind a graphics_image handle: pixels in memory and nothing of
// any window, so it outlives the window it came from. `key` is the colour
// that IMAGE_TRANSPARENT leaves out, as a page pixel holds it (0x00RRGGBB).
struct graphics_image {
    PixelImage pixels;
    std::uint32_t key = no_key_color;
};

// How the image's pixels combine with the page's (see core/image_combine.h).
enum class PutOperation {
    copy,
    exclusive_or,
    inclusive_or,
    conjunction,
    inverted_copy,
    alpha_blend,
    transparent
};

// The operation named by a public IMAGE_ constant; false for any other value.
bool put_operation_for(int value, PutOperation& operation);

// The page area that get_image copies from a width x height page whose
// viewport origin is (origin_x, origin_y): the corners (both included, in
// either order) are moved by the origin and clamped into the page. Sums are
// taken in 64 bits, so no corner overflows.
PageArea viewport_area_on_page(int width, int height, int origin_x, int origin_y, int left,
                               int top, int right, int bottom);

#endif
