// PNG decoding and encoding through the Windows Imaging Component, which is
// part of the system: no imaging library ships with the program.
#ifndef GRAPHICS_BACKENDS_WIN32_PNG_CODEC_H
#define GRAPHICS_BACKENDS_WIN32_PNG_CODEC_H

#include <cstddef>
#include <vector>

#include "core/image_error.h"
#include "core/pixel_image.h"

// Decodes the PNG file in data[0, size) into `out`. The file first passes
// check_png (core/png_check.h), so the imaging component only ever sees files
// whose declared image is within the limits and that are big enough to hold
// it; only its PNG decoder is used, whatever the bytes resemble. Colour
// values are kept as stored, 16-bit samples rounded to 8 bits, and alpha is
// kept: alpha samples, a colour table's transparency, and a grey or colour
// key (core/png_rows.h). On failure `out` is left empty. COM is entered and
// left on the calling thread as needed.
ImageError decode_png(const unsigned char* data, std::size_t size, PixelImage& out);

// Encodes `image` as a PNG file of 24-bit colour into `out`. malformed when
// the image's pixel memory does not match its sides.
ImageError encode_png(const PixelImage& image, std::vector<unsigned char>& out);

#endif
