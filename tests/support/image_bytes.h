// Image files laid out byte by byte for the codec tests: BMP files from their
// header fields and rows, and PNG files from their chunks, with image data
// kept in stored (uncompressed) deflate blocks.
#ifndef TESTS_SUPPORT_IMAGE_BYTES_H
#define TESTS_SUPPORT_IMAGE_BYTES_H

#include <cstdint>
#include <string>
#include <vector>

struct PixelImage;

namespace test {

using Bytes = std::vector<unsigned char>;

// Colours as 0x00BBGGRR values, for tables of expected pixels.
namespace colors {
constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0xFF0000;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t teal = 0x807F01;
constexpr std::uint32_t plum = 0x3C1296;
}  // namespace colors

// Every pixel's colour (0x00BBGGRR) and alpha of an image, rows top to bottom.
std::vector<std::uint32_t> colors_of(const PixelImage& image);
std::vector<unsigned> alphas_of(const PixelImage& image);

void put_le16(Bytes& bytes, std::size_t at, std::uint32_t value);
void put_le32(Bytes& bytes, std::size_t at, std::uint32_t value);
void put_be32(Bytes& bytes, std::size_t at, std::uint32_t value);

// A BMP file. Colours are 0x00BBGGRR values; rows are listed in file order
// (bottom row first when height > 0) without padding, which is added.
struct BmpFields {
    std::uint32_t header_size = 40;  // 12 for the core header
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t colors_used = 0;
    std::vector<std::uint32_t> palette;  // written as 4-byte entries, 3-byte after a core header
    std::vector<std::uint32_t> masks;    // red, green, blue (alpha): after a 40-byte header, else inside it
    std::vector<Bytes> rows;
    Bytes codes;                         // run-length codes, after the rows, as they are
};
Bytes make_bmp(const BmpFields& fields);

// Offsets of fields in a BMP file.
constexpr std::size_t bmp_pixel_offset_at = 10;
constexpr std::size_t bmp_header_size_at = 14;
constexpr std::size_t bmp_width_at = 18;
constexpr std::size_t bmp_height_at = 22;
constexpr std::size_t bmp_planes_at = 26;
constexpr std::size_t bmp_bits_at = 28;
constexpr std::size_t bmp_compression_at = 30;
constexpr std::size_t bmp_colors_used_at = 46;

// Checksum of PNG chunks.
std::uint32_t png_crc(const unsigned char* data, std::size_t size);

// A chunk: length, type, data, checksum.
Bytes png_chunk(const std::string& type, const Bytes& data);

// The 13 bytes of a header chunk's data.
Bytes png_header_data(std::uint32_t width, std::uint32_t height, unsigned depth,
                      unsigned color_type, unsigned interlace = 0);

// A zlib stream holding `raw` in stored blocks.
Bytes zlib_stored(const Bytes& raw);

// A PNG file: signature, header chunk, `before_data` chunks, one image data
// chunk holding `scanlines` (filter byte and samples per row), end chunk.
Bytes make_png(std::uint32_t width, std::uint32_t height, unsigned depth, unsigned color_type,
               const Bytes& scanlines, const std::vector<Bytes>& before_data = {});

// Recomputes the checksum of the chunk starting at `at` after its data
// changed; does nothing when the chunk does not fit in the file.
void fix_png_crc(Bytes& png, std::size_t at);

// Offset of the header chunk's width in a PNG file (height follows it).
constexpr std::size_t png_width_at = 16;

}  // namespace test

#endif
