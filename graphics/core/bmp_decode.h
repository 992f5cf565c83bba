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
// Handled: the 14-byte file header followed by the first version's 12-byte
// core header, an info header of 40, 52, 56, 108 or 124 bytes, or the second
// OS/2 version's header of 16 to 64 bytes (cut after any field); 1, 2, 4 and
// 8 bits per pixel through a colour table, 4 and 8 bits also run-length
// encoded (see bmp_run_length.h; pixels the runs never reach are opaque
// black); 16 and 32 bits plain (5-5-5 and 8-8-8, the other bits unused) or
// through channel masks of any width, each scaled to 0..255 and rounded;
// 24 bits; rows stored bottom-up (positive height) or top-down (negative
// height, never with runs). Pixels are opaque unless the header gives an
// alpha mask with the channel masks (headers of 56 bytes and more, or a
// fourth mask after a 40-byte header). A colour table may declare more
// entries than 2^bits: only the first 2^bits are read. Embedded compressed
// pictures, the second version's one-dimensional and 24-bit run encodings,
// and 64-bit pixels give unsupported.
//
// Every offset and length is checked against `size` before it is read, and
// nothing outside the buffer is ever read. Without runs the pixel rows must
// all be present (truncated otherwise), so the decoded image never holds
// more than 32 bytes of pixel memory per byte of `data` (1 bit per pixel
// becomes 4 bytes); with runs a short file may stand for a large image. The
// image's size is always checked against the limits of pixel_image.h before
// anything is allocated. A pixel naming an entry beyond the table makes the
// file malformed.
//
// On failure `out` is left empty.
ImageError decode_bmp(const unsigned char* data, std::size_t size, PixelImage& out);

#endif
