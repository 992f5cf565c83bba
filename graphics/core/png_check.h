// Checks made on a PNG file in memory before the platform's decoder is given
// it: the signature, the header chunk, the chunk structure, and whether the
// file is big enough to hold the image it declares.
#ifndef GRAPHICS_CORE_PNG_CHECK_H
#define GRAPHICS_CORE_PNG_CHECK_H

#include <cstddef>
#include <cstdint>

#include "core/image_error.h"

// Largest ratio of the bytes inflated from a deflate stream to the stream's
// own bytes: the shortest code for a 258-byte copy takes 2 bits, which gives
// 1032:1, and every real stream does worse.
constexpr std::uint64_t max_inflate_ratio = 1032;

// What the header chunk declares.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    unsigned bit_depth = 0;
    unsigned color_type = 0;
    bool interlaced = false;
    std::uint64_t compressed_bytes = 0;  // total length of the image data chunks
    // The transparency chunk, when there is one of the length its colour
    // type takes: grey 2 bytes (a 16-bit key sample), colour 6 bytes (red,
    // green, blue key samples), colour table 1 to 256 bytes (the alpha of
    // the first entries). A chunk of any other length, or on a type that
    // has alpha samples, is left out as if absent.
    unsigned char transparency[256] = {};
    unsigned transparency_bytes = 0;
};

// The key sample `index` (0 grey or red, 1 green, 2 blue) of the
// transparency chunk of a grey or colour image.
inline unsigned png_key_sample(const PngHeader& header, unsigned index) {
    return (header.transparency[2 * index] << 8) | header.transparency[2 * index + 1];
}

// True when `data` starts with the 8-byte PNG signature.
bool has_png_signature(const unsigned char* data, std::size_t size);

// True when data[0, size) is shorter than the signature and is its start.
bool is_png_signature_start(const unsigned char* data, std::size_t size);

// Bytes of filtered scanlines for the declared image without interlacing:
// height x (1 + bytes of one row). Interlaced images inflate to a little more.
// The header's sides must already be within the limits of pixel_image.h.
std::uint64_t png_scanline_bytes(const PngHeader& header);

// Reads and checks the file's structure without inflating anything:
// - malformed: no signature, no 13-byte header chunk first, a depth and colour
//   type that do not go together, unknown compression, filter or interlace
//   methods, a chunk length of 2^31 or more;
// - truncated: a chunk that runs past the end, no end chunk, or image data too
//   short to inflate to the declared scanlines even at max_inflate_ratio;
// - too_large and malformed: the sides as pixel_image.h's image_byte_count
//   judges them.
// So the pixel memory of an image that passes is at most
// 32 x 1032 x compressed_bytes (a 1-bit pixel becomes 4 bytes) and at most
// max_image_bytes. Chunk checksums are left to the decoder. The first
// transparency chunk of a fitting length is kept in `header`.
ImageError check_png(const unsigned char* data, std::size_t size, PngHeader& header);

#endif
