// The run-length encoded pixels of 4- and 8-bit BMP files.
#ifndef GRAPHICS_CORE_BMP_RUN_LENGTH_H
#define GRAPHICS_CORE_BMP_RUN_LENGTH_H

#include <cstddef>
#include <cstdint>

#include "core/image_error.h"
#include "core/pixel_image.h"

// Decodes the codes in data[0, size) into `image`, whose pixels are already
// opaque black and whose rows are filled from the bottom up. `bits` is 4 or
// 8; `palette` holds `palette_count` colours as 0xAARRGGBB words, as they
// are stored in the image.
//
// The codes come in byte pairs: a count n > 0 and a value paint n pixels
// (with 4 bits, the value's two halves in turn, high half first); 0, 0 ends
// the row; 0, 1 ends the image; 0, 2, dx, dy moves right and up; 0, n >= 3
// is followed by n literal pixels, padded to a whole number of 16-bit words.
// Pixels the codes never reach stay as they were.
//
// malformed: a run or move that leaves the image, pixels after the last row,
// or an index beyond the table; truncated: the data ends before the code
// that ends the image.
ImageError decode_bmp_run_length(const unsigned char* data, std::size_t size, unsigned bits,
                                 const std::uint32_t* palette, std::uint32_t palette_count,
                                 PixelImage& image);

#endif
