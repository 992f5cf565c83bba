// Nearest-neighbour sampling of an image stretched over a destination: which
// source pixel each destination pixel shows.
#ifndef GRAPHICS_CORE_IMAGE_SCALE_H
#define GRAPHICS_CORE_IMAGE_SCALE_H

#include <cstdint>

// The source pixel (0..source - 1) that destination pixel `index`
// (0..destination - 1) shows when `source` pixels are stretched over
// `destination` pixels: the one under the destination pixel's centre,
// floor((index + 1/2) x source / destination), computed exactly. Mirrored,
// destination pixel `index` shows what pixel destination - 1 - index would.
// Both sizes are at least 1.
inline int sampled_pixel(std::int64_t index, std::int64_t destination, int source,
                         bool mirrored) {
    if (mirrored) index = destination - 1 - index;
    return static_cast<int>((2 * index + 1) * source / (2 * destination));
}

#endif
