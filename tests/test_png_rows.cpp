// Decoded PNG rows turned into pixels, for every row layout a decoder may
// hand out, including the ones where the decoder widened the file's
// samples. Portable: built in the Windows suite and in tests/native.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/png_rows.h"

namespace {

using Pixels = std::vector<std::uint32_t>;  // 0xAARRGGBB

PngHeader header_of(unsigned depth, unsigned color_type, const std::vector<unsigned char>& transparency = {}) {
    PngHeader header;
    header.bit_depth = depth;
    header.color_type = color_type;
    if (!transparency.empty())
        std::memcpy(header.transparency, transparency.data(), transparency.size());
    header.transparency_bytes = static_cast<unsigned>(transparency.size());
    return header;
}

// 16-bit samples in the machine's own order.
std::vector<unsigned char> words(const std::vector<std::uint16_t>& samples) {
    std::vector<unsigned char> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

TEST(PngRows, EveryLayoutGivesColourAndAlpha) {
    const Pixels palette = {0xFFFF0000, 0x8000FF00, 0xFF0000FF};
    struct RowCase {
        const char* name;
        SampleRow layout;
        std::vector<unsigned char> row;
        PngHeader header;
        Pixels expected;
    };
    const RowCase cases[] = {
        {"1-bit grey", SampleRow::grey1, {0xA0}, header_of(1, 0), {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        // The key is compared at the file's depth: 4-bit grey 5 is 85.
        {"4-bit grey with a key", SampleRow::grey4, {0x5F}, header_of(4, 0, {0, 5}), {0x00555555, 0xFFFFFFFF}},
        // A decoder that widened 2-bit grey to 8 bits: the key 1 is 85.
        {"2-bit grey widened to 8 bits", SampleRow::grey8, {85, 170}, header_of(2, 0, {0, 1}),
         {0x00555555, 0xFFAAAAAA}},
        // 0x10F0 is 16.9 x 257: rounded to 17, not cut to 16.
        {"16-bit grey rounded", SampleRow::grey16, words({0x10F0, 0xFFFF}), header_of(16, 0),
         {0xFF111111, 0xFFFFFFFF}},
        {"16-bit grey with a key", SampleRow::grey16, words({0x10F0, 0x10F1}), header_of(16, 0, {0x10, 0xF1}),
         {0xFF111111, 0x00111111}},
        // The table's own alpha, unless the file's transparency names the
        // entry; entries past the chunk's end are opaque.
        {"2-bit indices, decoder's alpha", SampleRow::index2, {0x18}, header_of(2, 0),
         {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0xFFFF0000}},
        {"8-bit indices, the file's alpha", SampleRow::index8, {0, 1, 2}, header_of(8, 3, {0x40}),
         {0x40FF0000, 0xFF00FF00, 0xFF0000FF}},
        {"8-bit colour with a key", SampleRow::bgr8, {1, 2, 3, 1, 2, 4}, header_of(8, 2, {0, 3, 0, 2, 0, 1}),
         {0x00030201, 0xFF040201}},
        {"8-bit colour and alpha", SampleRow::bgra8, {1, 2, 3, 9}, header_of(8, 6), {0x09030201}},
        {"16-bit colour with a key", SampleRow::rgb16, words({0x9696, 0x1212, 0x3C3C, 0x9697, 0x1212, 0x3C3C}),
         header_of(16, 2, {0x96, 0x96, 0x12, 0x12, 0x3C, 0x3C}), {0x0096123C, 0xFF96123C}},
        // 0x7FFF is 127.498 x 257.
        {"16-bit colour and alpha", SampleRow::rgba16, words({0xFFFF, 0, 0x7FFF, 0x0FFF}), header_of(16, 6),
         {0x10FF007F}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t width = static_cast<std::uint32_t>(c.expected.size());
        std::vector<unsigned char> out(width * 4, 0xEE);
        const SampleColors colors{palette.data(), static_cast<std::uint32_t>(palette.size()), &c.header};
        ASSERT_TRUE(convert_sample_row(c.layout, c.row.data(), width, colors, out.data()));
        Pixels got;
        for (std::uint32_t x = 0; x < width; ++x)
            got.push_back(out[4 * x] | (out[4 * x + 1] << 8) | (out[4 * x + 2] << 16) |
                          (std::uint32_t{out[4 * x + 3]} << 24));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(PngRows, IndicesBeyondTheTableAreRefused) {
    const Pixels palette = {0xFFFF0000, 0xFF00FF00};
    const PngHeader header = header_of(4, 3);
    const SampleColors colors{palette.data(), 2, &header};
    const unsigned char row[] = {0x12};
    unsigned char out[8];
    EXPECT_FALSE(convert_sample_row(SampleRow::index4, row, 2, colors, out));
}

}  // namespace
