// Decoding BMP files: every header, depth, encoding and mask the decoder
// reads, alpha, and the files it refuses. Portable: built in the Windows
// suite and in the native build of tests/native.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/bmp_decode.h"
#include "core/pixel_image.h"
#include "support/decode_case.h"
#include "support/image_bytes.h"

using test::Bytes;
using test::DecodeCase;
using test::alphas_of;
using test::colors_of;
using namespace test::colors;

namespace {

ImageError bmp(const Bytes& file, PixelImage& out) { return decode_bmp(file.data(), file.size(), out); }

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
        {"2 bits", test::make_bmp({40, 5, 1, 2, 0, 0, {red, green, blue, plum}, {}, {{0x1B, 0x40}}}), 5, 1,
         {red, green, blue, plum, green}},
        // The second OS/2 version: 4-byte table entries; cut to 16 bytes,
        // every later field reads as 0.
        {"8 bits, 64-byte second-version header",
         test::make_bmp({64, 2, 1, 8, 0, 2, {plum, teal}, {}, {{1, 0}}}), 2, 1, {teal, plum}},
        {"4 bits, 16-byte second-version header",
         test::make_bmp({16, 3, 1, 4, 0, 0, sixteen_grays(), {}, {{0x2F, 0x10}}}), 3, 1,
         {0x222222, white, 0x111111}},
        // 300 entries declared and stored: the first 256 are used.
        {"8 bits, table larger than 2^8",
         test::make_bmp({40, 2, 1, 8, 0, 300, [] {
                             std::vector<std::uint32_t> table(300, red);
                             table[255] = teal;
                             return table;
                         }(), {}, {{255, 0}}}),
         2, 1, {teal, red}},
    };
    for (const DecodeCase& c : cases) test::expect_decodes(c, bmp);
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
        {"header of 14 bytes", [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 14); }, ImageError::malformed},
        {"header of 100 bytes", [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 100); }, ImageError::unsupported},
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
        {"64 bits", [](Bytes& b) { put_le16(b, test::bmp_bits_at, 64); }, ImageError::unsupported},
        {"7 bits", [](Bytes& b) { put_le16(b, test::bmp_bits_at, 7); }, ImageError::malformed},
        {"run-length 8 on 24 bits", [](Bytes& b) { put_le32(b, test::bmp_compression_at, 1); }, ImageError::malformed},
        {"second version's 24-bit runs",
         [](Bytes& b) { put_le32(b, test::bmp_header_size_at, 20); put_le32(b, test::bmp_compression_at, 4); },
         ImageError::unsupported},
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
        {"index beyond the table", {40, 2, 1, 4, 0, 2, {red, green}, {}, {{0x12}}}, ImageError::malformed},
        {"empty red mask", {40, 1, 1, 32, 3, 0, {}, {0, 0xFF00, 0xFF}, {{0, 0, 0, 0}}}, ImageError::malformed},
        {"red mask with a gap", {40, 1, 1, 32, 3, 0, {}, {0xF0F00000, 0xFF00, 0xFF}, {{0, 0, 0, 0}}},
         ImageError::malformed},
        {"alpha mask with a gap", {40, 1, 1, 32, 6, 0, {}, {0xFF0000, 0xFF00, 0xFF, 0x81000000}, {{0, 0, 0, 0}}},
         ImageError::malformed},
        {"masks on the second version's header", {64, 1, 1, 32, 3, 0, {}, {}, {{0, 0, 0, 0}}},
         ImageError::unsupported},
        {"core table with no room", {12, 1, 1, 8, 0, 0, {}, {}, {{0}}}, ImageError::malformed},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        EXPECT_EQ(bmp(test::make_bmp(c.fields), image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
    }
    // A table of 2^8 entries (by default, or more declared) that the file
    // is too short to hold.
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
    // New pixels are opaque black.
    const std::vector<unsigned char> black_pixel = {0, 0, 0, 255};
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        EXPECT_EQ(std::vector<unsigned char>(image.pixels.begin() + i, image.pixels.begin() + i + 4), black_pixel);
    set_pixel_color(image, 2, 1, plum);
    EXPECT_EQ(pixel_color(image, 2, 1), plum);
    EXPECT_EQ(image.pixels[20], 0x3C);  // blue first, as in a 32-bit device-independent bitmap
    EXPECT_EQ(image.pixels[22], 0x96);
    EXPECT_EQ(pixel_alpha(image, 2, 1), 255u);
}

// Channel masks of any width are scaled to 0..255 and rounded; alpha comes
// only from an alpha mask given with the channel masks.
TEST(BmpDecode, MasksOfAnyWidthAndAlphaMasks) {
    const DecodeCase cases[] = {
        // 10-10-10-2 in a 56-byte header: red 512 of 1023 is 127.6, alpha 1
        // of 3 is 85.
        {"32 bits, 10-10-10 with 2 bits of alpha",
         test::make_bmp({56, 2, 1, 32, 3, 0, {}, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
                         {{0x00, 0xFC, 0x0F, 0x60, 0xFF, 0x03, 0x00, 0xC0}}}),
         2, 1, {0x00FF80, 0xFF0000}, {85, 255}},
        // A 16-bit red channel and 1-bit blue: 0x8000 of 0xFFFF is 127.5.
        {"32 bits, channels of 16, 8 and 1 bits",
         test::make_bmp({108, 1, 1, 32, 3, 0, {}, {0xFFFF0000, 0x0000FF00, 0x00000001, 0},
                         {{0x01, 0x12, 0x00, 0x80}}}),
         1, 1, {0xFF1280}},
        // 2-3-1 and 5-5-5-1 in 16 bits: green 4 of 7 is 145.7.
        {"16 bits, 2-3-1",
         test::make_bmp({56, 2, 1, 16, 3, 0, {}, {0x0030, 0x000E, 0x0001, 0}, {{0x39, 0x00, 0x28, 0x00}}}), 2, 1,
         {0xFF92FF, 0x0092AA}},
        {"16 bits, 5-5-5-1",
         test::make_bmp({124, 2, 1, 16, 3, 0, {}, {0x7C00, 0x03E0, 0x001F, 0x8000}, {{0x1F, 0x00, 0x00, 0xFC}}}),
         2, 1, {blue, red}, {0, 255}},
        // Four masks after a 40-byte header; colours are kept whatever the
        // alpha.
        {"32 bits, alpha mask after a 40-byte header",
         test::make_bmp({40, 2, 1, 32, 6, 0, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                         {{0x3C, 0x12, 0x96, 0x00, 0x3C, 0x12, 0x96, 0x80}}}),
         2, 1, {plum, plum}, {0, 128}},
        // Plain 32 bits: the fourth byte is unused, whatever the header's
        // alpha mask says; a 40-byte header with masks has no alpha.
        {"32 bits plain under a header with an alpha mask",
         test::make_bmp({124, 1, 1, 32, 0, 0, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                         {{0x3C, 0x12, 0x96, 0x00}}}),
         1, 1, {plum}},
        {"32 bits, three masks after a 40-byte header",
         test::make_bmp({40, 1, 1, 32, 3, 0, {}, {0x00FF0000, 0x0000FF00, 0x000000FF}, {{0x3C, 0x12, 0x96, 0x00}}}),
         1, 1, {plum}},
        // A 52-byte header holds three masks and no room for alpha.
        {"32 bits, 52-byte header", test::make_bmp({52, 1, 1, 32, 6, 0, {}, {0x00FF0000, 0x0000FF00, 0x000000FF},
                                                    {{0x3C, 0x12, 0x96, 0x00}}}),
         1, 1, {plum}},
    };
    for (const DecodeCase& c : cases) test::expect_decodes(c, bmp);
}

// Run-length files of `bits` (4 or 8) bits with these codes.
Bytes run_length(int width, int height, unsigned bits, const Bytes& codes) {
    return test::make_bmp({40, width, height, static_cast<std::uint16_t>(bits), bits == 8 ? 1u : 2u, 3,
                           {red, green, blue}, {}, {}, codes});
}

TEST(BmpDecode, RunLengthCodesPaintFromTheBottomUp) {
    const DecodeCase cases[] = {
        // Bottom row: a run; middle: literal pixels; a move up; top: a run.
        // Pixels never reached are opaque black.
        {"8 bits: runs, literals, end of row, move, end of image",
         run_length(4, 3, 8, {2, 1, 0, 0, 0, 3, 0, 1, 2, 0, 0, 2, 0, 1, 1, 2, 0, 1}), 4, 3,
         {black, black, black, blue, red, green, blue, black, green, green, black, black}},
        // A run's value holds two pixels in turn; 3 literal pixels take 2
        // bytes, a whole word.
        {"4 bits: runs and literals",
         run_length(5, 2, 4, {5, 0x12, 0, 0, 0, 3, 0x20, 0x10, 0, 1}), 5, 2,
         {blue, red, green, black, black, green, blue, green, blue, green}},
        // 5 literal pixels of 8 bits are padded to 6 bytes.
        {"8 bits: odd literal padded",
         run_length(5, 1, 8, {0, 5, 2, 1, 0, 1, 2, 0, 0, 1}), 5, 1, {blue, green, red, green, blue}},
        // Ending the image early leaves the rest black; a move may land at
        // the end of a row, and an end of row after the last row is fine.
        {"8 bits: ends early",
         run_length(2, 2, 8, {1, 2, 0, 2, 1, 1, 0, 1}), 2, 2, {black, black, blue, black}},
        {"8 bits: end code after the last row",
         run_length(1, 2, 8, {1, 0, 0, 0, 1, 1, 0, 0, 0, 1}), 1, 2, {green, red}},
    };
    for (const DecodeCase& c : cases) test::expect_decodes(c, bmp);
}

TEST(BmpDecode, BrokenRunLengthCodesAreRefused) {
    struct RunCase {
        const char* name;
        Bytes file;
        ImageError expected;
    };
    Bytes top_down = run_length(2, -1, 8, {2, 0, 0, 1});
    const RunCase cases[] = {
        {"run past the end of the row", run_length(2, 1, 8, {3, 0, 0, 1}), ImageError::malformed},
        {"literal past the end of the row", run_length(2, 1, 8, {0, 3, 0, 0, 0, 0, 0, 1}), ImageError::malformed},
        {"move past the right edge", run_length(2, 2, 8, {0, 2, 3, 0, 0, 1}), ImageError::malformed},
        {"move past the top", run_length(2, 2, 8, {0, 2, 0, 3, 0, 1}), ImageError::malformed},
        {"pixels above the last row", run_length(1, 1, 8, {0, 0, 1, 0, 0, 1}), ImageError::malformed},
        {"rows ended past the top", run_length(1, 1, 8, {0, 0, 0, 0, 0, 1}), ImageError::malformed},
        {"index beyond the table", run_length(2, 1, 8, {1, 3, 0, 1}), ImageError::malformed},
        {"4-bit index beyond the table", run_length(2, 1, 4, {2, 0x03, 0, 1}), ImageError::malformed},
        {"no end code", run_length(2, 1, 8, {2, 0}), ImageError::truncated},
        {"literal cut short", run_length(4, 1, 8, {0, 4, 0, 1}), ImageError::truncated},
        {"move cut short", run_length(4, 1, 8, {0, 2, 1}), ImageError::truncated},
        {"rows stored top-down", top_down, ImageError::malformed},
        {"8-bit runs on 4 bits",
         test::make_bmp({40, 2, 1, 4, 1, 0, {red, green}, {}, {}, {2, 0, 0, 1}}), ImageError::malformed},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        PixelImage image;
        EXPECT_EQ(bmp(c.file, image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
    }
}

}  // namespace
