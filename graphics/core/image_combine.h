// How a row of image pixels combines with a row of page pixels, for every
// way of putting an image. Image pixels are 0xAARRGGBB words (the bytes
// blue, green, red, alpha), page pixels 0x00RRGGBB.
#ifndef GRAPHICS_CORE_IMAGE_COMBINE_H
#define GRAPHICS_CORE_IMAGE_COMBINE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64) || \
    (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define GRAPHICS_HAS_SSE2 1
#include <emmintrin.h>
#else
#define GRAPHICS_HAS_SSE2 0
#endif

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

// Copies `count` pixels of an image's row into the page's row (rows that do
// not overlap). Where the processor has 16-byte moves, eight pixels at a time
// inline: a call of the Windows runtime's memcpy costs up to twice as much
// for a sprite's rows (docs/performance.md); elsewhere the runtime's copy.
inline void copy_pixels(std::uint32_t* page, const std::uint32_t* image, int count) {
#if GRAPHICS_HAS_SSE2
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image + i + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(page + i), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(page + i + 4), high);
    }
    for (; i < count; ++i) page[i] = image[i];
#else
    std::memcpy(page, image, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
#endif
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
