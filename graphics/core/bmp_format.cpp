/*
 * Byte-level arithmetic for BMP files: row padding, colour-table sizes read straight from a DIB
 * header in memory, pixel-data size, and the 14-byte file header, whose offsets are sums of these
 * sizes.
 */
#include "core/bmp_format.h"

#include <cstring>

#include "core/byte_order.h"

namespace {

constexpr std::uint32_t rle8 = 1;  // biCompression of the run-length encodings
constexpr std::uint32_t rle4 = 2;

// Copies four bytes in the machine's own byte order, unlike read_le32, and needs no alignment at
// `offset`.
std::uint32_t read_u32(const void* bytes, std::size_t offset) {
    std::uint32_t value;
    std::memcpy(&value, static_cast<const unsigned char*>(bytes) + offset, sizeof value);
    return value;
}

std::uint16_t read_u16(const void* bytes, std::size_t offset) {
    std::uint16_t value;
    std::memcpy(&value, static_cast<const unsigned char*>(bytes) + offset, sizeof value);
    return value;
}

std::int32_t read_i32(const void* bytes, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, static_cast<const unsigned char*>(bytes) + offset, sizeof value);
    return value;
}

}  // namespace

std::uint16_t dib_bit_count_for(std::uint16_t depth) {
    if (depth <= 1) return 1;
    if (depth <= 4) return 4;
    if (depth <= 8) return 8;
    return 24;
}

// For 1 bit per pixel and width 10: (10 + 31) / 32 * 4 = 4 bytes.
std::uint32_t dib_row_bytes(std::uint32_t bit_count, std::uint32_t width) {
    return (bit_count * width + 31) / 32 * 4;
}

// A non-zero biClrUsed wins over the bit count and is cut to 16 bits; any bit count other than 1,
// 4 and 8, such as 24, gives no table.
std::uint16_t dib_color_count(const void* header) {
    std::uint16_t bit_count;
    if (read_u32(header, 0) == bmp_info_header_size) {
        const std::uint32_t used = read_u32(header, 32);  // biClrUsed
        if (used != 0) return static_cast<std::uint16_t>(used);
        bit_count = read_u16(header, 14);  // biBitCount
    } else {
        bit_count = read_u16(header, 10);  // bcBitCount
    }
    switch (bit_count) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// An 8-bit, 40-byte header with biClrUsed 0 gives 256 * 4 = 1024 bytes.
std::uint16_t dib_palette_bytes(const void* header) {
    const std::uint32_t entry = read_u32(header, 0) == bmp_info_header_size ? 4 : 3;
    return static_cast<std::uint16_t>(dib_color_count(header) * entry);
}

std::uint32_t bmp_image_size(const void* info_header) {
    const std::uint32_t compression = read_u32(info_header, 16);  // biCompression
    if (compression == rle8 || compression == rle4) return read_u32(info_header, 20);
    const std::uint32_t width = static_cast<std::uint32_t>(read_i32(info_header, 4));
    const std::uint32_t height = static_cast<std::uint32_t>(read_i32(info_header, 8));
    return dib_row_bytes(read_u16(info_header, 14), width) * height;
}

// With the encoder's 40-byte header, no table and 24 bytes of rows, the pixel offset is 54 and the
// file size is 78.
std::array<unsigned char, 14> bmp_file_header(std::uint32_t header_size,
                                              std::uint32_t palette_bytes,
                                              std::uint32_t image_size) {
    std::array<unsigned char, 14> bytes{};
    bytes[0] = 'B';
    bytes[1] = 'M';
    const std::uint32_t offset = 14 + header_size + palette_bytes;
    write_le32(&bytes[2], offset + image_size);
    write_le32(&bytes[10], offset);
    return bytes;
}

std::string bmp_name_for_choice(const std::string& chosen) {
    const std::size_t n = chosen.size();
    // "pic" becomes "pic.BMP", "pic.png" stays as chosen, and names shorter than 4 characters
    // always get the suffix.
    if (n < 4 || (chosen[n - 4] != '.' && n < 256)) return chosen + ".BMP";
    return chosen;
}
