// Loading BMP and PNG files into images, and saving images as PNG files.
//
// These live with the platform code because PNG goes through the system's
// imaging component and files are opened with the same calls, and the same
// ANSI names, as the BMP saving that is already there.
#ifndef GRAPHICS_BACKENDS_WIN32_IMAGE_FILE_H
#define GRAPHICS_BACKENDS_WIN32_IMAGE_FILE_H

#include <cstddef>
#include <cstdint>

#include "core/image_error.h"
#include "core/pixel_image.h"

// Largest image file read: the largest pixel memory plus 1 MiB for headers,
// colour tables and chunks. Larger files are refused before any allocation.
constexpr std::uint64_t max_image_file_bytes = max_image_bytes + (std::uint64_t{1} << 20);

// Decodes a BMP or PNG file held in data[0, size), told apart by their first
// bytes; unsupported for anything else, truncated for nothing or for the
// start of a PNG signature. On failure `out` is left empty.
ImageError decode_image(const unsigned char* data, std::size_t size, PixelImage& out);

// Reads and decodes the file `name`; see read_file_bytes and decode_image for
// the codes.
ImageError load_pixel_image_file(const char* name, PixelImage& out);

// Writes `image` as the PNG file `name`, replacing an existing file and never
// leaving a partial or temporary file behind.
ImageError save_pixel_image_png(const char* name, const PixelImage& image);

#endif
