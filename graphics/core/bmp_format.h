// The BMP file format and the packed DIB it is written from: sizes, the file
// header, and the naming of files chosen in the save dialog. Pure arithmetic.
#ifndef GRAPHICS_CORE_BMP_FORMAT_H
#define GRAPHICS_CORE_BMP_FORMAT_H

#include <array>
#include <cstdint>
#include <string>

// Bytes of the info header the library writes and reads pixels after.
constexpr std::uint32_t bmp_info_header_size = 40;

// Result codes of writing a BMP file.
constexpr std::uint16_t bmp_written = 0;
constexpr std::uint16_t bmp_lock_failed = 3;          // the block could not be locked
constexpr std::uint16_t bmp_write_failed = 4;         // the file could not be made or written
constexpr std::uint16_t bmp_unsupported_header = 13;  // the DIB's header is not 40 bytes long
constexpr std::uint16_t bmp_no_dib = 20;              // null block; no file touched

// Bits per pixel of the DIB made from a bitmap with planes x bits-per-pixel
// equal to `depth`: 1, 4, 8, or 24 for anything deeper.
std::uint16_t dib_bit_count_for(std::uint16_t depth);

// Bytes in one pixel row: bit_count x width bits rounded up to 32 bits.
std::uint32_t dib_row_bytes(std::uint32_t bit_count, std::uint32_t width);

// Colour-table entries named by a 40-byte info header or by a 12-byte core
// header (any other size), read from the header's bytes.
std::uint16_t dib_color_count(const void* header);

// Colour-table size in bytes: 4 per entry after a 40-byte header, else 3.
std::uint16_t dib_palette_bytes(const void* header);

// Bytes of pixel rows that a BMP file holds for a 40-byte info header:
// biSizeImage for the run-length encodings, else the rows' size computed from
// width, height and bit count.
std::uint32_t bmp_image_size(const void* info_header);

// The 14-byte file header ("BM", file size, two zero words, pixel offset) for
// a DIB with this header, colour table size and image size.
std::array<unsigned char, 14> bmp_file_header(std::uint32_t header_size,
                                              std::uint32_t palette_bytes,
                                              std::uint32_t image_size);

// The name a file chosen in the save dialog is written under: ".BMP" is
// appended unless the fourth character from the end is a dot, or unless the
// name is 256 characters or longer (then it is used as chosen).
std::string bmp_name_for_choice(const std::string& chosen);

#endif
