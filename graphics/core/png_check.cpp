/*
 * Walks a PNG file's chunks in memory without inflating anything. It checks the signature, then
 * the 13-byte header chunk, which must come first. It adds up the lengths of the image-data
 * chunks, keeps the first fitting transparency chunk, and skips other chunks until the end chunk.
 * read_header_chunk fills PngHeader and applies image_byte_count's side limits. png_scanline_bytes
 * then gives the inflated size the image needs, and the data total times max_inflate_ratio must
 * reach it.
 */
#include "core/png_check.h"

#include <cstring>

#include "core/byte_order.h"
#include "core/pixel_image.h"

namespace {

constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t chunk_overhead = 12;  // length, type, checksum
constexpr std::uint32_t longest_chunk = 0x7FFFFFFF;

// Samples per pixel of a colour type, 0 for an unknown type.
unsigned samples_of(unsigned color_type) {
    switch (color_type) {
        case 0: return 1;  // grey
        case 2: return 3;  // red, green, blue
        case 3: return 1;  // colour-table index
        case 4: return 2;  // grey, alpha
        case 6: return 4;  // red, green, blue, alpha
        default: return 0;
    }
}

// An unknown colour type fails here, so samples_of's 0 never reaches png_scanline_bytes for a
// header that check_png accepted.
bool depth_fits_type(unsigned depth, unsigned color_type) {
    switch (color_type) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Compares the 4 type bytes that follow the 4 length bytes; the caller has already made sure 12
// bytes are there.
bool type_is(const unsigned char* chunk, const char* name) {
    return std::memcmp(chunk + 4, name, 4) == 0;
}

// Keeps the transparency chunk's data when its length fits the colour type.
void read_transparency(const unsigned char* data, std::uint32_t length, PngHeader& header) {
    // A chunk already kept wins; a later one of fitting length is ignored.
    if (header.transparency_bytes != 0) return;
    const bool fits = (header.color_type == 0 && length == 2) ||
                      (header.color_type == 2 && length == 6) ||
                      (header.color_type == 3 && length >= 1 && length <= 256);
    if (!fits) return;
    std::memcpy(header.transparency, data, length);
    header.transparency_bytes = length;
}

ImageError read_header_chunk(const unsigned char* chunk, PngHeader& header) {
    // The header fields start after the length and type; length 13 and the truncation check
    // guarantee that all 13 bytes are present.
    const unsigned char* fields = chunk + 8;
    header.width = read_be32(fields);
    header.height = read_be32(fields + 4);
    header.bit_depth = fields[8];
    header.color_type = fields[9];
    const unsigned compression = fields[10];
    const unsigned filter = fields[11];
    const unsigned interlace = fields[12];
    if (!depth_fits_type(header.bit_depth, header.color_type)) return ImageError::malformed;
    if (compression != 0 || filter != 0 || interlace > 1) return ImageError::malformed;
    header.interlaced = interlace == 1;
    std::size_t bytes = 0;
    // The byte count is thrown away: only the verdict on the sides matters. Sides above 32767,
    // including ones beyond int, come back too_large.
    return image_byte_count(header.width, header.height, bytes);
}

}  // namespace

bool has_png_signature(const unsigned char* data, std::size_t size) {
    return size >= sizeof signature && std::memcmp(data, signature, sizeof signature) == 0;
}

bool is_png_signature_start(const unsigned char* data, std::size_t size) {
    // False for 8 or more bytes even when they hold the whole signature; has_png_signature covers
    // that case. Only `size` bytes are compared.
    return size < sizeof signature && std::memcmp(data, signature, size) == 0;
}

std::uint64_t png_scanline_bytes(const PngHeader& header) {
    const std::uint64_t bits_per_pixel =
        std::uint64_t{samples_of(header.color_type)} * header.bit_depth;
    // Example: grey at depth 1 and width 10 gives (10 + 7) / 8 = 2 bytes a row; a height of 3
    // needs 3 x (1 + 2) = 9 bytes, counting one filter byte per row.
    const std::uint64_t row_bytes = (header.width * bits_per_pixel + 7) / 8;
    return header.height * (1 + row_bytes);
}

ImageError check_png(const unsigned char* data, std::size_t size, PngHeader& header) {
    header = PngHeader{};
    if (!has_png_signature(data, size))
        return size < sizeof signature ? ImageError::truncated : ImageError::malformed;
    std::size_t at = sizeof signature;
    bool first = true;
    for (;;) {
        // at never passes size, because it only moves past chunks whose whole length was checked,
        // so size - at cannot wrap.
        if (size - at < chunk_overhead) return ImageError::truncated;
        const unsigned char* chunk = data + at;
        const std::uint32_t length = read_be32(chunk);
        if (length > longest_chunk) return ImageError::malformed;
        // Safe to subtract: the test above proved size - at is at least 12.
        if (size - at - chunk_overhead < length) return ImageError::truncated;
        if (first) {
            if (length != 13 || !type_is(chunk, "IHDR")) return ImageError::malformed;
            const ImageError fields = read_header_chunk(chunk, header);
            if (fields != ImageError::none) return fields;
            first = false;
        } else if (type_is(chunk, "IDAT")) {
            // The sum cannot exceed the file size, so multiplying it by 1032 stays far inside 64
            // bits.
            header.compressed_bytes += length;
        } else if (type_is(chunk, "tRNS")) {
            read_transparency(chunk + 8, length, header);
        } else if (type_is(chunk, "IEND")) {
            // The loop ends only here; running out of bytes without an end chunk returned
            // truncated above.
            break;
        }
        at += chunk_overhead + length;
    }
    // The sides are checked, so the scanline count cannot overflow, and the
    // compressed total is below the file size.
    if (png_scanline_bytes(header) > header.compressed_bytes * max_inflate_ratio)
        return ImageError::truncated;
    // Example: an 8192 x 8192 colour-with-alpha image at depth 8 needs 8192 x 32769 scanline
    // bytes, so at least 260120 bytes of image data.
    return ImageError::none;
}
