// Decoding BMP files held in memory.
#ifndef GRAPHICS_CORE_BMP_DECODE_H
#define GRAPHICS_CORE_BMP_DECODE_H

#include <cstddef>

#include "core/image_error.h"
#include "core/pixel_image.h"

// True when `data` starts like a BMP file ("BM").
bool has_bmp_signature(const unsigned char* data, std::size_t size);

// Decodes the BMP file in data[0, size) into `out`.
//
// Handled: the 14-byte file header followed by the 12-byte core header or by
// an info header of 40, 52, 56, 108 or 124 bytes; 1, 4 and 8 bits per pixel
// through a colour table, 16 and 32 bits plain or with channel masks, 24 bits;
// rows stored bottom-up (positive height) or top-down (negative height).
// Run-length encoded and embedded compressed pixels give unsupported.
//
// Every offset and length is checked against `size` before it is read, and
// nothing outside the buffer is ever read. The pixel rows must all be present
// (truncated otherwise), so the decoded image never holds more than 32 bytes
// of pixel memory per byte of `data` (1 bit per pixel becomes 4 bytes); the
// image's size is also checked against the limits of pixel_image.h before
// anything is allocated. A colour table may hold at most 2^bits entries, and
// a pixel naming an entry beyond the table makes the file malformed.
//
// On failure `out` is left empty.
ImageError decode_bmp(const unsigned char* data, std::size_t size, PixelImage& out);

#endif
