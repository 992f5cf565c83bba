// Decoding BMP and PNG files into images, encoding PNG, and loading and
// saving image files.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/bmp_decode.h"
#include "core/pixel_image.h"
#include "core/png_check.h"
#include "backends/win32/file_bytes.h"
#include "backends/win32/image_file.h"
#include "backends/win32/png_codec.h"
#include "support/image_bytes.h"

using test::Bytes;

namespace {

// Colours as 0x00BBGGRR values.
constexpr std::uint32_t red = 0x0000FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0xFF0000;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t teal = 0x807F01;
constexpr std::uint32_t plum = 0x3C1296;

// Every pixel of an image, rows top to bottom.
std::vector<std::uint32_t> colors_of(const PixelImage& image) {
    std::vector<std::uint32_t> colors;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) colors.push_back(pixel_color(image, x, y));
    return colors;
}

bool unused_bytes_are_zero(const PixelImage& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 0) return false;
    return true;
}

struct DecodeCase {
    const char* name;
    Bytes file;
    int width, height;
    std::vector<std::uint32_t> expected;  // rows top to bottom
};

void expect_decodes(const DecodeCase& c,
                    const std::function<ImageError(const Bytes&, PixelImage&)>& decode) {
    SCOPED_TRACE(c.name);
    PixelImage image;
    ASSERT_EQ(decode(c.file, image), ImageError::none);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    EXPECT_EQ(colors_of(image), c.expected);
    EXPECT_TRUE(unused_bytes_are_zero(image));
}

ImageError bmp(const Bytes& file, PixelImage& out) { return decode_bmp(file.data(), file.size(), out); }
ImageError png(const Bytes& file, PixelImage& out) { return decode_png(file.data(), file.size(), out); }

std::vector<std::uint32_t> sixteen_grays() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 16; ++i) palette.push_back(i * 0x111111);
    return palette;
}

TEST(BmpDecode, EveryDepthAndRowOrderGivesTheExactPixels) {
    std::vector<std::uint32_t> palette256(256, black);
    palette256[200] = teal;
    palette256[255] = plum;
    const DecodeCase cases[] = {
        // 9 pixels of 1 bit cross a byte; bottom row first in the file.
        {"1 bit, bottom-up",
         test::make_bmp({40, 9, 2, 1, 0, 0, {red, blue}, {}, {{0x55, 0x00}, {0xAA, 0x80}}}), 9, 2,
         {blue, red, blue, red, blue, red, blue, red, blue,
          red, blue, red, blue, red, blue, red, blue, red}},
        // Three table entries; the high nibble is the left pixel.
        {"4 bits, top-down, 3 entries",
         test::make_bmp({40, 3, -2, 4, 0, 3, {red, green, blue}, {}, {{0x01, 0x20}, {0x21, 0x00}}}), 3, 2,
         {red, green, blue, blue, green, red}},
        {"4 bits, full table", test::make_bmp({40, 2, 1, 4, 0, 0, sixteen_grays(), {}, {{0xF7}}}), 2, 1,
         {0xFFFFFF, 0x777777}},
        {"8 bits, table of 2^8 entries by default",
         test::make_bmp({40, 2, 2, 8, 0, 0, palette256, {}, {{200, 255}, {255, 0}}}), 2, 2,
         {plum, black, teal, plum}},
        // 3 pixels of 24 bits are 9 bytes, padded to 12.
        {"24 bits, bottom-up, padded rows",
         test::make_bmp({40, 3, 2, 24, 0, 0, {}, {}, {{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF},
                                                     {0x80, 0x7F, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF}}}),
         3, 2, {teal, black, white, blue, green, red}},
        {"24 bits, top-down",
         test::make_bmp({40, 1, -2, 24, 0, 0, {}, {}, {{0, 0, 0xFF}, {0x3C, 0x12, 0x96}}}), 1, 2,
         {red, plum}},
        // The fourth byte is not kept.
        {"32 bits, plain",
         test::make_bmp({40, 2, 1, 32, 0, 0, {}, {}, {{0x3C, 0x12, 0x96, 0xAB, 0, 0xFF, 0, 0xFF}}}), 2, 1,
         {plum, green}},
        // Masks after a 40-byte header, in an unusual order: red lowest.
        {"32 bits, masks after the header",
         test::make_bmp({40, 2, 1, 32, 3, 0, {}, {0x000000FF, 0x0000FF00, 0x00FF0000},
                         {{0x3C, 0x12, 0x96, 0, 0xFF, 0, 0, 0}}}),
         2, 1, {0x96123C, red}},
        // 5-5-5: 31 becomes 255, 16 becomes 132.
        {"16 bits, plain 5-5-5",
         test::make_bmp({40, 4, 1, 16, 0, 0, {}, {}, {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}}}), 4,
         1, {red, green, blue, 0x848484}},
        // 5-6-5 masks inside a 124-byte header: green 63 is 255, 32 is 130.
        {"16 bits, 5-6-5 masks inside the header",
         test::make_bmp({124, 2, -1, 16, 3, 0, {}, {0xF800, 0x07E0, 0x001F}, {{0xE0, 0x07, 0x00, 0x04}}}), 2,
         1, {green, 0x008200}},
        {"4 bits, 108-byte header",
         test::make_bmp({108, 2, 1, 4, 0, 2, {plum, teal}, {}, {{0x10}}}), 2, 1, {teal, plum}},
        // The core header's table has 3-byte entries and fills the room
        // before the pixels: here 2 of the 256 possible.
        {"8 bits, core header, short table",
         test::make_bmp({12, 2, 2, 8, 0, 0, {plum, teal}, {}, {{0, 1}, {1, 1}}}), 2, 2,
         {teal, teal, plum, teal}},
        {"24 bits, core header",
         test::make_bmp({12, 1, 1, 24, 0, 0, {}, {}, {{0x3C, 0x12, 0x96}}}), 1, 1, {plum}},
    };
    for (const DecodeCase& c : cases) expect_decodes(c, bmp);
}

// A valid 2 x 2 file of 24 bits with one field changed.
struct BmpErrorCase {
    const char* name;
    std::function<void(Bytes&)> change;
    ImageError expected;
};

TEST(BmpDecode, DamagedOrUnsupportedFilesGiveTheirCodeAndNoImage) {
    using test::put_le16;
    using test::put_le32;
    const BmpErrorCase cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, ImageError::truncated},
        {"other signature", [](Bytes& b) { b[1] = 'A'; }, ImageError::malformed},
        {"cut in the info header", [](Bytes& b) { b.resize(30); }, ImageError::truncated},
        {"cut in the last row", [](Bytes& b) { b.pop_back(); }, ImageError::truncated},
        {"header of 20 bytes", [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 20); }, ImageError::malformed},
        {"header of 64 bytes", [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 64); }, ImageError::unsupported},
        {"header longer than the file", [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 124); },
         ImageError::truncated},
        {"two planes", [](Bytes& b) { put_le16(b, test::bmp_planes_at, 2); }, ImageError::malformed},
        {"width 0", [](Bytes& b) { put_le32(b, test::bmp_width_at, 0); }, ImageError::malformed},
        {"negative width", [](Bytes& b) { put_le32(b, test::bmp_width_at, static_cast<std::uint32_t>(-2)); },
         ImageError::malformed},
        {"height 0", [](Bytes& b) { put_le32(b, test::bmp_height_at, 0); }, ImageError::malformed},
        {"most negative height", [](Bytes& b) { put_le32(b, test::bmp_height_at, 0x80000000u); },
         ImageError::too_large},
        {"width beyond 32767", [](Bytes& b) { put_le32(b, test::bmp_width_at, 32768); }, ImageError::too_large},
        {"32767 x 32767", [](Bytes& b) { put_le32(b, test::bmp_width_at, 32767); put_le32(b, test::bmp_height_at, 32767); },
         ImageError::too_large},
        {"declared much larger than the file", [](Bytes& b) { put_le32(b, test::bmp_width_at, 4000); put_le32(b, test::bmp_height_at, 4000); },
         ImageError::truncated},
        {"2 bits", [](Bytes& b) { put_le16(b, test::bmp_bits_at, 2); }, ImageError::unsupported},
        {"7 bits", [](Bytes& b) { put_le16(b, test::bmp_bits_at, 7); }, ImageError::malformed},
        {"run-length 8", [](Bytes& b) { put_le32(b, test::bmp_compression_at, 1); }, ImageError::unsupported},
        {"masks on 24 bits", [](Bytes& b) { put_le32(b, test::bmp_compression_at, 3); }, ImageError::malformed},
        {"embedded compressed pixels", [](Bytes& b) { put_le32(b, test::bmp_compression_at, 5); },
         ImageError::unsupported},
        {"pixels inside the header", [](Bytes& b) { put_le32(b, test::bmp_pixel_offset_at, 20); }, ImageError::malformed},
        {"pixels past the end", [](Bytes& b) { put_le32(b, test::bmp_pixel_offset_at, 0xFFFFFFF0u); },
         ImageError::truncated},
    };
    const Bytes valid = test::make_bmp({40, 2, 2, 24, 0, 0, {}, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}});
    PixelImage image;
    ASSERT_EQ(bmp(valid, image), ImageError::none);
    for (const BmpErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = valid;
        c.change(file);
        image.width = 5;
        image.pixels.assign(8, 1);
        EXPECT_EQ(bmp(file, image), c.expected);
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST(BmpDecode, BadColourTablesAndMasksAreRefused) {
    struct TableCase {
        const char* name;
        test::BmpFields fields;
        ImageError expected;
    };
    const TableCase cases[] = {
        {"more entries than 2^bits", {40, 2, 1, 1, 0, 3, {red, green, blue}, {}, {{0x40}}}, ImageError::malformed},
        {"index beyond the table", {40, 2, 1, 4, 0, 2, {red, green}, {}, {{0x12}}}, ImageError::malformed},
        {"empty red mask", {40, 1, 1, 32, 3, 0, {}, {0, 0xFF00, 0xFF}, {{0, 0, 0, 0}}}, ImageError::malformed},
        {"red mask with a gap", {40, 1, 1, 32, 3, 0, {}, {0xF0F00000, 0xFF00, 0xFF}, {{0, 0, 0, 0}}},
         ImageError::malformed},
        {"core table with no room", {12, 1, 1, 8, 0, 0, {}, {}, {{0}}}, ImageError::malformed},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        EXPECT_EQ(bmp(test::make_bmp(c.fields), image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
    }
    // A table of 2^8 entries by default that the file is too short to hold.
    Bytes cut = test::make_bmp({40, 1, 1, 8, 0, 0, {}, {}, {{0}}});
    PixelImage image;
    EXPECT_EQ(bmp(cut, image), ImageError::malformed);  // pixels where the table should be
    test::put_le32(cut, test::bmp_pixel_offset_at, 54 + 1024);
    EXPECT_EQ(bmp(cut, image), ImageError::truncated);
}

TEST(PixelImage, SidesAreCheckedBeforeTheyAreMultiplied) {
    struct SizeCase {
        std::int64_t width, height;
        ImageError expected;
        std::size_t bytes;
    };
    const SizeCase cases[] = {
        {1, 1, ImageError::none, 4},
        {640, 480, ImageError::none, 640 * 480 * 4},
        {8192, 8192, ImageError::none, max_image_bytes},
        {8192, 8193, ImageError::too_large, 0},
        {32767, 1, ImageError::none, 32767 * 4},
        {32768, 1, ImageError::too_large, 0},
        {1, 32768, ImageError::too_large, 0},
        {0x100000000LL, 0x100000000LL, ImageError::too_large, 0},  // the product wraps to 0 in 64 bits
        {0, 5, ImageError::malformed, 0},
        {5, -1, ImageError::malformed, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        std::size_t bytes = 1;
        EXPECT_EQ(image_byte_count(c.width, c.height, bytes), c.expected);
        EXPECT_EQ(bytes, c.bytes);
    }
    PixelImage image;
    ASSERT_EQ(allocate_pixels(image, 3, 2), ImageError::none);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(std::vector<unsigned char>(image.pixels.begin(), image.pixels.end()),
              std::vector<unsigned char>(24, 0));
    set_pixel_color(image, 2, 1, plum);
    EXPECT_EQ(pixel_color(image, 2, 1), plum);
    EXPECT_EQ(image.pixels[20], 0x3C);  // blue first, as in a 32-bit device-independent bitmap
    EXPECT_EQ(image.pixels[22], 0x96);
}

// PNG files. Scanlines start with their filter byte (0: none).

TEST(PngDecode, ColourTypesAndDepthsGiveTheExactPixels) {
    const DecodeCase cases[] = {
        {"8-bit colour", test::make_png(2, 2, 8, 2, {0, 255, 0, 0, 0, 255, 0, 0, 0x96, 0x12, 0x3C, 1, 0x7F, 0x80}),
         2, 2, {red, green, plum, teal}},
        // Colours are kept as stored whatever their alpha.
        {"8-bit colour and alpha", test::make_png(2, 1, 8, 6, {0, 0x96, 0x12, 0x3C, 0, 0, 0, 255, 128}), 2, 1,
         {plum, blue}},
        {"2-bit colour table",
         test::make_png(5, 1, 2, 3, {0, 0x1B, 0x40},
                        {test::png_chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 0x96, 0x12, 0x3C})}),
         5, 1, {red, green, blue, plum, green}},
        // 9 pixels of 1 bit cross a byte.
        {"1-bit grey", test::make_png(9, 1, 1, 0, {0, 0xA5, 0x80}), 9, 1,
         {white, black, white, black, black, white, black, white, white}},
        {"16-bit grey", test::make_png(2, 1, 16, 0, {0, 0xFF, 0xFF, 0x12, 0x00}), 2, 1, {white, 0x121212}},
        {"16-bit colour", test::make_png(1, 1, 16, 2, {0, 0x96, 0x00, 0x12, 0x00, 0x3C, 0x00}), 1, 1, {plum}},
    };
    for (const DecodeCase& c : cases) expect_decodes(c, png);
}

PixelImage test_card(int width, int height) {
    PixelImage image;
    EXPECT_EQ(allocate_pixels(image, width, height), ImageError::none);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            set_pixel_color(image, x, y, static_cast<std::uint32_t>(x * 7 + y * 0x1301 + (x ^ y) * 0x50000) & 0xFFFFFF);
    return image;
}

TEST(PngCodec, EncodedImagesDecodeToTheSamePixels) {
    const int sizes[][2] = {{1, 1}, {37, 23}, {640, 480}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        const PixelImage image = test_card(size[0], size[1]);
        Bytes file;
        ASSERT_EQ(encode_png(image, file), ImageError::none);
        PngHeader header;
        ASSERT_EQ(check_png(file.data(), file.size(), header), ImageError::none);
        EXPECT_EQ(header.color_type, 2u);  // colour without alpha, 8 bits
        EXPECT_EQ(header.bit_depth, 8u);
        PixelImage decoded;
        ASSERT_EQ(png(file, decoded), ImageError::none);
        EXPECT_EQ(decoded.width, image.width);
        EXPECT_EQ(decoded.height, image.height);
        EXPECT_EQ(decoded.pixels, image.pixels);
    }
}

TEST(PngCodec, ImagesWhosePixelsDoNotMatchTheirSidesAreNotEncoded) {
    PixelImage image = test_card(4, 4);
    image.pixels.pop_back();
    Bytes file = {1, 2, 3};
    EXPECT_EQ(encode_png(image, file), ImageError::malformed);
    EXPECT_TRUE(file.empty());
    image.width = 0;
    EXPECT_EQ(encode_png(image, file), ImageError::malformed);
}

// Whatever COM state the calling thread is in, the codecs work and leave
// it as they found it.
TEST(PngCodec, ThreadsInEveryComStateKeepTheirState) {
    enum class Entered { none, single_threaded, multithreaded };
    for (Entered entered : {Entered::none, Entered::single_threaded, Entered::multithreaded}) {
        SCOPED_TRACE(static_cast<int>(entered));
        ImageError encoded = ImageError::codec_failed;
        ImageError decoded = ImageError::codec_failed;
        HRESULT after = E_FAIL;
        std::thread worker([&] {
            if (entered == Entered::single_threaded) CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            if (entered == Entered::multithreaded) CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            Bytes file;
            encoded = encode_png(test_card(3, 3), file);
            PixelImage image;
            decoded = decode_png(file.data(), file.size(), image);
            // Entering the other apartment tells whether the thread is still
            // in the one it was in, and only that one.
            after = CoInitializeEx(nullptr, entered == Entered::multithreaded ? COINIT_APARTMENTTHREADED
                                                                               : COINIT_MULTITHREADED);
            if (SUCCEEDED(after)) CoUninitialize();
            if (entered != Entered::none) CoUninitialize();
        });
        worker.join();
        EXPECT_EQ(encoded, ImageError::none);
        EXPECT_EQ(decoded, ImageError::none);
        EXPECT_EQ(after, entered == Entered::none ? S_OK : RPC_E_CHANGED_MODE);
    }
}

TEST(PngCheck, ScanlineBytesFollowDepthAndColourType) {
    struct ScanCase {
        std::uint32_t width, height;
        unsigned depth, color_type;
        std::uint64_t bytes;
    };
    const ScanCase cases[] = {
        {3, 2, 1, 0, 2 * (1 + 1)},    // 3 bits round up to a byte
        {9, 1, 1, 0, 1 + 2},
        {5, 1, 4, 3, 1 + 3},
        {3, 1, 16, 2, 1 + 18},
        {2, 4, 8, 6, 4 * (1 + 8)},
        {3, 1, 8, 4, 1 + 6},
    };
    for (const ScanCase& c : cases) {
        PngHeader header;
        header.width = c.width;
        header.height = c.height;
        header.bit_depth = c.depth;
        header.color_type = c.color_type;
        EXPECT_EQ(png_scanline_bytes(header), c.bytes) << c.width << " x " << c.height << ", depth "
                                                       << c.depth << ", type " << c.color_type;
    }
}

// A PNG file made of a signature and these chunks.
Bytes png_of(const std::vector<Bytes>& chunks) {
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

TEST(PngCheck, StructureAndDeclaredSizeAreCheckedBeforeDecoding) {
    const Bytes end = test::png_chunk("IEND", {});
    const Bytes data = test::png_chunk("IDAT", test::zlib_stored({0, 1, 2, 3, 0, 4, 5, 6}));
    auto header = [](std::uint32_t w, std::uint32_t h, unsigned depth, unsigned type, unsigned interlace = 0) {
        return test::png_chunk("IHDR", test::png_header_data(w, h, depth, type, interlace));
    };
    Bytes unterminated = png_of({header(1, 2, 8, 2), data, end});
    unterminated.resize(unterminated.size() - 12);
    Bytes overlong = png_of({header(1, 2, 8, 2), data, end});
    test::put_be32(overlong, 33, 0x7FFFFFF0u);  // the image data chunk's length
    Bytes huge_chunk = overlong;
    test::put_be32(huge_chunk, 33, 0x80000000u);
    Bytes bad_compression = png_of({header(1, 2, 8, 2), data, end});
    bad_compression[26] = 1;
    test::fix_png_crc(bad_compression, 8);

    // 8 x 128 grey bytes are 1032 bytes of scanlines: one compressed byte
    // could inflate to that many, but not to 8 x 129.
    const Bytes one_byte = test::png_chunk("IDAT", {0});
    struct CheckCase {
        const char* name;
        Bytes file;
        ImageError expected;
    };
    const CheckCase cases[] = {
        {"valid", png_of({header(1, 2, 8, 2), data, end}), ImageError::none},
        {"chunks of other kinds between", png_of({header(1, 2, 8, 2), test::png_chunk("tEXt", {'a', 0, 'b'}), data, end}),
         ImageError::none},
        {"start of the signature", {0x89, 'P', 'N'}, ImageError::truncated},
        {"other signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, 0}, ImageError::malformed},
        {"signature alone", png_of({}), ImageError::truncated},
        {"data before the header", png_of({data, header(1, 2, 8, 2), end}), ImageError::malformed},
        {"short header", png_of({test::png_chunk("IHDR", Bytes(12, 1)), data, end}), ImageError::malformed},
        {"depth 3", png_of({header(1, 2, 3, 2), data, end}), ImageError::malformed},
        {"4-bit colour", png_of({header(1, 2, 4, 2), data, end}), ImageError::malformed},
        {"16-bit colour table", png_of({header(1, 2, 16, 3), data, end}), ImageError::malformed},
        {"colour type 5", png_of({header(1, 2, 8, 5), data, end}), ImageError::malformed},
        {"interlace method 2", png_of({header(1, 2, 8, 2, 2), data, end}), ImageError::malformed},
        {"compression method 1", bad_compression, ImageError::malformed},
        {"width 0", png_of({header(0, 2, 8, 2), data, end}), ImageError::malformed},
        {"width beyond 32767", png_of({header(40000, 1, 1, 0), data, end}), ImageError::too_large},
        {"sides beyond the memory limit", png_of({header(20000, 20000, 1, 0), data, end}), ImageError::too_large},
        {"no end chunk", unterminated, ImageError::truncated},
        {"chunk past the end", overlong, ImageError::truncated},
        {"chunk length of 2^31", huge_chunk, ImageError::malformed},
        {"at the inflate limit", png_of({header(128, 8, 8, 0), one_byte, end}), ImageError::none},
        {"beyond the inflate limit", png_of({header(129, 8, 8, 0), one_byte, end}), ImageError::truncated},
        {"no image data", png_of({header(1, 1, 8, 0), end}), ImageError::truncated},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        PngHeader declared;
        EXPECT_EQ(check_png(c.file.data(), c.file.size(), declared), c.expected);
    }
}

TEST(PngDecode, FilesTheDecoderRejectsGiveNoImage) {
    Bytes garbage = test::make_png(4, 4, 8, 2, Bytes(4 * 13, 0));
    const std::size_t data_at = 8 + 25;
    for (std::size_t i = data_at + 8; i < garbage.size() - 16; ++i) garbage[i] = static_cast<unsigned char>(i * 37);
    test::fix_png_crc(garbage, data_at);
    Bytes no_table = test::make_png(2, 1, 8, 3, {0, 0, 0});
    Bytes declared_large = test::make_png(1, 1, 8, 2, {0, 1, 2, 3});
    test::put_be32(declared_large, test::png_width_at, 9000);
    test::fix_png_crc(declared_large, 8);
    struct RejectCase {
        const char* name;
        Bytes file;
        ImageError expected;
    };
    const RejectCase cases[] = {
        {"compressed data that does not inflate", garbage, ImageError::malformed},
        {"colour table missing", no_table, ImageError::malformed},
        {"declared larger than its data", declared_large, ImageError::truncated},  // before the decoder
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        image.pixels.assign(4, 1);
        EXPECT_EQ(png(c.file, image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(image.width, 0);
    }
}

// Files in a folder of their own under the test's working folder.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        remove_folder();
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    }
    void TearDown() override { remove_folder(); }
    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + "\\" + name; }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA(path("*").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) return found;
        do {
            const std::string name = entry.cFileName;
            if (name != "." && name != "..") found.push_back(name);
        } while (FindNextFileA(search, &entry));
        FindClose(search);
        return found;
    }
    void write(const std::string& name, const Bytes& bytes) {
        ASSERT_EQ(write_file_bytes(path(name).c_str(), bytes.data(), bytes.size()), ImageError::none);
    }

private:
    void remove_folder() {
        for (const std::string& name : names()) {
            const std::string full = path(name);
            if (!DeleteFileA(full.c_str())) RemoveDirectoryA(full.c_str());
        }
        RemoveDirectoryA(folder_.c_str());
    }
    std::string folder_ = "image_codec_files";
};

TEST_F(ImageFiles, PngAndBmpFilesLoadWhateverTheirName) {
    const PixelImage image = test_card(50, 30);
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), image), ImageError::none);
    PixelImage loaded;
    ASSERT_EQ(load_pixel_image_file(path("card.png").c_str(), loaded), ImageError::none);
    EXPECT_EQ(loaded.pixels, image.pixels);
    EXPECT_EQ(names(), std::vector<std::string>{"card.png"});

    // Told apart by their first bytes, not by their names.
    write("picture.png", test::make_bmp({40, 1, 1, 24, 0, 0, {}, {}, {{0x3C, 0x12, 0x96}}}));
    ASSERT_EQ(load_pixel_image_file(path("picture.png").c_str(), loaded), ImageError::none);
    EXPECT_EQ(colors_of(loaded), std::vector<std::uint32_t>{plum});
}

TEST_F(ImageFiles, SavingReplacesAFileAndLeavesNothingBehindOnFailure) {
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), test_card(5, 5)), ImageError::none);
    const PixelImage second = test_card(3, 2);
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), second), ImageError::none);
    PixelImage loaded;
    ASSERT_EQ(load_pixel_image_file(path("card.png").c_str(), loaded), ImageError::none);
    EXPECT_EQ(loaded.pixels, second.pixels);

    // A folder of that name cannot be replaced: the temporary file goes.
    ASSERT_TRUE(CreateDirectoryA(path("taken").c_str(), nullptr));
    EXPECT_EQ(save_pixel_image_png(path("taken").c_str(), second), ImageError::write_failed);
    EXPECT_EQ(save_pixel_image_png(path("no folder\\card.png").c_str(), second), ImageError::write_failed);
    PixelImage broken = second;
    broken.pixels.clear();
    EXPECT_EQ(save_pixel_image_png(path("broken.png").c_str(), broken), ImageError::malformed);
    std::vector<std::string> left = names();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"card.png", "taken"}));
}

TEST_F(ImageFiles, UnreadableFilesGiveTheirCode) {
    write("empty.bmp", {});
    write("text.bmp", {'h', 'e', 'l', 'l', 'o'});
    write("cut.png", {0x89, 'P', 'N', 'G'});
    Bytes cut_bmp = test::make_bmp({40, 4, 4, 24, 0, 0, {}, {}, {{1}, {2}, {3}, {4}}});
    cut_bmp.resize(cut_bmp.size() - 5);
    write("cut.bmp", cut_bmp);
    struct FileCase {
        std::string name;
        ImageError expected;
    };
    const FileCase cases[] = {
        {path("absent.bmp"), ImageError::missing_file},
        {path("absent\\picture.bmp"), ImageError::missing_file},
        {folder(), ImageError::read_failed},
        {path("empty.bmp"), ImageError::truncated},
        {path("text.bmp"), ImageError::unsupported},
        {path("cut.png"), ImageError::truncated},
        {path("cut.bmp"), ImageError::truncated},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        image.pixels.assign(4, 1);
        EXPECT_EQ(load_pixel_image_file(c.name.c_str(), image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST_F(ImageFiles, FilesBeyondTheLimitAreRefusedBeforeReading) {
    // A file one byte longer than the limit, made by moving its end.
    const std::string name = path("huge.bmp");
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(max_image_file_bytes + 1);
    const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    ASSERT_TRUE(sized);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(read_file_bytes(name.c_str(), max_image_file_bytes, bytes), ImageError::too_large);
    EXPECT_TRUE(bytes.empty());
    PixelImage image;
    EXPECT_EQ(load_pixel_image_file(name.c_str(), image), ImageError::too_large);
}

}  // namespace
