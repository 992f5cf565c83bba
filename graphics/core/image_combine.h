// How a row of image pixels combines with a row of page pixels, for every
// way of putting an image. Image pixels are 0xAARRGGBB words (the bytes
// blue, green, red, alpha), page pixels 0x00RRGGBB.
#ifndef GRAPHICS_CORE_IMAGE_COMBINE_H
#define GRAPHICS_CORE_IMAGE_COMBINE_H

#include <cstdint>

#include "core/images.h"

// The page pixel `page` under the image pixel `image` blended by the image's
// alpha a: each channel (s * a + d * (255 - a) + 127) / 255, computed
// exactly, so alpha 0 leaves the page and 255 gives the image.
inline std::uint32_t blend_pixel(std::uint32_t page, std::uint32_t image) {
    const std::uint32_t a = image >> 24;
    const std::uint32_t rest = 255 - a;
    // Red and blue side by side in two 16-bit lanes: neither sum passes
    // 255 x 255 + 127 = 65152, so the lanes never carry into each other, and
    // (x + 1 + (x >> 8)) >> 8 is x / 255 for every x up to 65534.
    std::uint32_t rb = (image & 0x00FF00FFu) * a + (page & 0x00FF00FFu) * rest + 0x007F007Fu;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t g = ((image >> 8) & 0xFFu) * a + ((page >> 8) & 0xFFu) * rest + 127u;
    g = (g + 1u + (g >> 8)) >> 8;
    return rb | (g << 8);
}

// Combines `count` image pixels into the page's row. For
// PutOperation::transparent, image pixels whose colour (alpha aside) is `key`
// (0x00RRGGBB) leave the page's pixel; the others are copied. Other
// operations ignore `key`.
using RowCombiner = void (*)(std::uint32_t* page, const std::uint32_t* image, int count,
                             std::uint32_t key);

// The row function for `operation`, chosen once for a whole put: each
// operation is a function of its own, so a copy's row pays no dispatch and
// none of the blend's register saves.
RowCombiner row_combiner(PutOperation operation);

#endif
