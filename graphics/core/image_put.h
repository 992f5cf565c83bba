// Putting an image, or a rectangle of it, on the active page: at its own size
// or stretched over a destination rectangle, by any of the put operations.
#ifndef GRAPHICS_CORE_IMAGE_PUT_H
#define GRAPHICS_CORE_IMAGE_PUT_H

#include <cstdint>

#include "core/backend.h"
#include "core/images.h"
#include "core/page_memory.h"

// Where and how an image goes on the page.
struct ImagePut {
    PageArea source;  // the image's pixels put, inside the image, at least 1 x 1
    // The destination's top-left in viewport coordinates and its size; a
    // negative width or height mirrors the source across that axis over the
    // same |width| x |height| pixels; 0 puts nothing. A size other than the
    // source's stretches it (see sampled_pixel).
    long long x, y, width, height;
    PutOperation operation;
    std::uint32_t key;  // the transparent colour 0x00RRGGBB, or no_key_color
};

// The device rectangle that drawing may touch: the page, and the viewport's
// rectangle when it clips.
Box drawing_limit(const WindowState& state, const PageMemory& page);

// Puts the image as `put` says, clipped to the page and to the viewport when
// it clips. `touched` receives the changed area in viewport coordinates,
// right and bottom exclusive (empty when nothing changed). Clipping never
// moves the sampling: every pixel drawn shows what it shows unclipped.
PageAccess put_image_area(WindowState& state, const PixelImage& image, const ImagePut& put,
                          Box& touched);

#endif
