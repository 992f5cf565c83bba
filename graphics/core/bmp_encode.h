// A 24-bit BMP file made from an image in memory.
#ifndef GRAPHICS_CORE_BMP_ENCODE_H
#define GRAPHICS_CORE_BMP_ENCODE_H

#include <vector>

#include "core/pixel_image.h"

// The bytes of a BMP file holding `image` (at least one pixel): the 14-byte
// file header, a 40-byte info header, no colour table, and 24-bit rows
// bottom to top, each padded to four bytes. False when the memory is not
// there; `file` is empty then.
bool encode_bmp(const PixelImage& image, std::vector<unsigned char>& file);

#endif
