/*
 * Builds a complete 24-bit BMP file in one vector. The size is checked, a zero-filled buffer is
 * allocated, the file header from bmp_format is copied in with the non-zero info fields, and the
 * pixel rows are copied bottom-up.
 */
#include "core/bmp_encode.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "core/bmp_format.h"
#include "core/byte_order.h"

bool encode_bmp(const PixelImage& image, std::vector<unsigned char>& file) {
    file.clear();
    if (image.width < 1 || image.height < 1) return false;
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // Rows are padded to 4 bytes: width 3 gives (72 + 31) / 32 * 4 = 12 bytes, 9 of them pixels
    // and 3 padding.
    const std::uint32_t row_bytes = dib_row_bytes(24, width);
    const std::uint64_t image_bytes = static_cast<std::uint64_t>(row_bytes) * height;
    // The file size field is 32 bits wide, so the header bytes plus the pixel rows must fit in it.
    if (image_bytes > 0xFFFFFFFFu - 14 - bmp_info_header_size) return false;
    const auto image_size = static_cast<std::uint32_t>(image_bytes);
    try {
        // Zero-filling leaves the row padding and every header field not written below at 0.
        file.assign(14 + bmp_info_header_size + image_size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const auto file_header = bmp_file_header(bmp_info_header_size, 0, image_size);
    std::memcpy(file.data(), file_header.data(), file_header.size());
    unsigned char* info = file.data() + 14;
    write_le32(info, bmp_info_header_size);
    write_le32(info + 4, width);
    write_le32(info + 8, height);  // positive: rows bottom to top
    info[12] = 1;               // planes
    // This is the low byte of the 16-bit bit count; its high byte and the compression field stay 0
    // from the fill.
    info[14] = 24;              // bits per pixel; compression 0 (none)
    write_le32(info + 20, image_size);
    // The image's pixels are blue, green, red and an unused byte in memory:
    // the file takes the first three of each, bottom row first.
    unsigned char* row = info + bmp_info_header_size;
    const std::size_t image_row_bytes = static_cast<std::size_t>(width) * 4;
    // The image's last row is written first, because positive-height BMP rows run from the bottom
    // up.
    for (int y = image.height - 1; y >= 0; --y, row += row_bytes) {
        const unsigned char* from = image.pixels.data() + static_cast<std::size_t>(y) * image_row_bytes;
        unsigned char* at = row;
        for (std::uint32_t x = 0; x < width; ++x, at += 3, from += 4) {
            at[0] = from[0];
            at[1] = from[1];
            at[2] = from[2];
        }
    }
    return true;
}
