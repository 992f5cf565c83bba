// Thousands of damaged BMP and PNG files, made from valid ones with a fixed
// seed, decoded in this process: every one gives an image or a code, never a
// crash or a hang, and no decode asks for more memory than the file's own
// size can justify.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <vector>

#include "core/pixel_image.h"
#include "core/png_check.h"
#include "backends/win32/image_file.h"
#include "backends/win32/png_codec.h"
#include "support/image_bytes.h"

// Every allocation of this program goes through here, so the test sees the
// largest single request made while a decode runs. The system imaging
// component allocates on its own heaps, out of sight; what it is given has
// passed the checks whose bound is tested here.
namespace {
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest_request{0};

void* allocate(std::size_t size) {
    if (watching.load(std::memory_order_relaxed)) {
        std::size_t seen = largest_request.load(std::memory_order_relaxed);
        while (size > seen && !largest_request.compare_exchange_weak(seen, size)) {
        }
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using test::Bytes;

namespace {

// Numbers that headers get wrong: zero, one, signs, limits and their
// neighbours, and sizes around the file's own.
std::uint32_t awkward_value(std::mt19937& random, std::size_t file_size) {
    const std::uint32_t values[] = {0, 1, 2, 3, 7, 8, 15, 16, 24, 32, 255, 256, 32767, 32768, 65535, 65536,
                                    0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFF8000u,
                                    static_cast<std::uint32_t>(file_size),
                                    static_cast<std::uint32_t>(file_size + 1),
                                    static_cast<std::uint32_t>(file_size * 1000)};
    const std::size_t count = sizeof values / sizeof values[0];
    const std::uint32_t pick = random() % (count + 1);
    return pick < count ? values[pick] : static_cast<std::uint32_t>(random());
}

void truncate(std::mt19937& random, Bytes& file) { file.resize(random() % (file.size() + 1)); }

void flip_bytes(std::mt19937& random, Bytes& file) {
    if (file.empty()) return;
    const unsigned count = 1 + random() % 8;
    for (unsigned i = 0; i < count; ++i) file[random() % file.size()] = static_cast<unsigned char>(random());
}

void splice(std::mt19937& random, Bytes& file) {
    const std::size_t at = random() % (file.size() + 1);
    const std::size_t length = random() % 64;
    if (random() % 2 == 0) {
        file.erase(file.begin() + at, file.begin() + std::min(file.size(), at + length));
    } else {
        Bytes inserted(length);
        for (unsigned char& byte : inserted) byte = static_cast<unsigned char>(random());
        file.insert(file.begin() + at, inserted.begin(), inserted.end());
    }
}

// A header field of a BMP file set to an awkward value: sizes, offsets,
// counts, signed heights (negative and most negative), depths, compression.
void bmp_field(std::mt19937& random, Bytes& file) {
    struct Field {
        std::size_t at;
        int bytes;
    };
    const Field fields[] = {{2, 4},  {test::bmp_pixel_offset_at, 4}, {test::bmp_header_size_at, 4},
                            {test::bmp_width_at, 4}, {test::bmp_height_at, 4}, {test::bmp_planes_at, 2},
                            {test::bmp_bits_at, 2}, {test::bmp_compression_at, 4}, {34, 4},
                            {test::bmp_colors_used_at, 4}, {54, 4}, {58, 4}, {62, 4},
                            {18, 2}, {20, 2}, {24, 2}};  // the last three: core header fields
    const Field& field = fields[random() % (sizeof fields / sizeof fields[0])];
    if (file.size() < field.at + field.bytes) return;
    std::uint32_t value = awkward_value(random, file.size());
    if (field.at == test::bmp_height_at && random() % 2 == 0) value = 0u - (value & 0xFFFF);  // top-down
    if (field.bytes == 2)
        test::put_le16(file, field.at, value & 0xFFFF);
    else
        test::put_le32(file, field.at, value);
}

// Offsets of the chunks of a PNG file, as far as they can be followed.
std::vector<std::size_t> png_chunks(const Bytes& file) {
    std::vector<std::size_t> chunks;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        chunks.push_back(at);
        const std::uint64_t length = (std::uint64_t{file[at]} << 24) | (file[at + 1] << 16) |
                                     (file[at + 2] << 8) | file[at + 3];
        at += 12 + length;
    }
    return chunks;
}

// A header field of a PNG file set to an awkward value with the checksum
// mended, so that the decoder goes on past it.
void png_header_field(std::mt19937& random, Bytes& file) {
    if (file.size() < 33) return;
    switch (random() % 3) {
        case 0: test::put_be32(file, test::png_width_at + 4 * (random() % 2), awkward_value(random, file.size())); break;
        case 1: file[24 + random() % 5] = static_cast<unsigned char>(awkward_value(random, file.size())); break;
        default: test::put_be32(file, test::png_width_at, 1 + random() % 2000);
                 test::put_be32(file, test::png_width_at + 4, 1 + random() % 2000);
    }
    test::fix_png_crc(file, 8);
}

// Bytes inside one chunk changed, its checksum mended: damaged compressed
// data, colour tables, transparency and text reach the decoder.
void png_chunk_data(std::mt19937& random, Bytes& file) {
    const std::vector<std::size_t> chunks = png_chunks(file);
    if (chunks.empty()) return;
    const std::size_t at = chunks[random() % chunks.size()];
    const std::uint32_t length = (std::uint32_t{file[at]} << 24) | (file[at + 1] << 16) | (file[at + 2] << 8) | file[at + 3];
    if (length == 0 || at + 12 + std::uint64_t{length} > file.size()) return;
    const unsigned count = 1 + random() % 4;
    for (unsigned i = 0; i < count; ++i) file[at + 8 + random() % length] = static_cast<unsigned char>(random());
    test::fix_png_crc(file, at);
}

// A chunk's length set to an awkward value (checksums then no longer match).
void png_chunk_length(std::mt19937& random, Bytes& file) {
    const std::vector<std::size_t> chunks = png_chunks(file);
    if (chunks.empty()) return;
    test::put_be32(file, chunks[random() % chunks.size()], awkward_value(random, file.size()));
}

using Mutation = void (*)(std::mt19937&, Bytes&);

Bytes mutate(std::mt19937& random, const Bytes& seed, const std::vector<Mutation>& mutations) {
    Bytes file = seed;
    const unsigned count = 1 + random() % 3;
    for (unsigned i = 0; i < count; ++i) mutations[random() % mutations.size()](random, file);
    return file;
}

// Valid files to start from: every depth and row order of BMP.
std::vector<Bytes> bmp_seeds() {
    std::vector<std::uint32_t> grays;
    for (std::uint32_t i = 0; i < 256; ++i) grays.push_back(i * 0x010101);
    auto rows = [](int count, int bytes) {
        std::vector<Bytes> made;
        for (int r = 0; r < count; ++r) {
            Bytes row(bytes);
            for (int i = 0; i < bytes; ++i) row[i] = static_cast<unsigned char>(r * 31 + i * 7);
            made.push_back(row);
        }
        return made;
    };
    std::vector<std::uint32_t> five = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0xFFFFFF};
    std::vector<std::uint32_t> sixteen(grays.begin(), grays.begin() + 16);
    return {
        test::make_bmp({40, 13, 5, 1, 0, 0, {0, 0xFFFFFF}, {}, rows(5, 2)}),
        test::make_bmp({40, 7, -3, 4, 0, 0, sixteen, {}, rows(3, 4)}),
        test::make_bmp({40, 6, 4, 8, 0, 0, grays, {}, rows(4, 6)}),
        test::make_bmp({108, 6, 4, 8, 0, 5, five, {}, {{0, 1, 2, 3, 4, 0}, {4, 4, 4, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0}}}),
        test::make_bmp({124, 5, 3, 16, 3, 0, {}, {0xF800, 0x07E0, 0x001F}, rows(3, 10)}),
        test::make_bmp({40, 5, 3, 16, 0, 0, {}, {}, rows(3, 10)}),
        test::make_bmp({40, 5, 4, 24, 0, 0, {}, {}, rows(4, 15)}),
        test::make_bmp({40, 4, -3, 32, 3, 0, {}, {0xFF0000, 0xFF00, 0xFF}, rows(3, 16)}),
        test::make_bmp({40, 4, 3, 32, 0, 0, {}, {}, rows(3, 16)}),
        test::make_bmp({12, 4, 2, 8, 0, 0, five, {}, {{0, 1, 2, 3}, {4, 3, 2, 1}}}),
        test::make_bmp({64, 4, 2, 8, 0, 5, five, {}, {{0, 1, 2, 3}, {4, 3, 2, 1}}}),
        test::make_bmp({40, 2, 1, 32, 6, 0, {}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, rows(1, 8)}),
        test::make_bmp({40, 6, 3, 8, 1, 5, five, {}, {}, {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 1, 1, 5, 4, 0, 1}}),
        test::make_bmp({40, 7, 2, 4, 2, 5, five, {}, {}, {7, 0x12, 0, 0, 0, 5, 0x34, 0x01, 0x20, 0, 0, 1}}),
    };
}

// Valid files to start from: one compressed by the platform's encoder, and
// stored ones of other colour types and depths.
std::vector<Bytes> png_seeds() {
    PixelImage card;
    EXPECT_EQ(allocate_pixels(card, 16, 8), ImageError::none);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) set_pixel_color(card, x, y, static_cast<std::uint32_t>(x * 0x0F0311 + y * 0x1F0000));
    Bytes encoded;
    EXPECT_EQ(encode_png(card, encoded), ImageError::none);
    const Bytes palette = test::png_chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9});
    const Bytes transparency = test::png_chunk("tRNS", {0, 128, 255});
    return {
        encoded,
        test::make_png(6, 3, 2, 3, {0, 0x1B, 0x40, 1, 0xE4, 0x00, 2, 0x55, 0xAA}, {palette, transparency}),
        test::make_png(3, 2, 8, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}),
        test::make_png(3, 2, 16, 0, {0, 1, 2, 3, 4, 5, 6, 3, 0, 0, 255, 255, 0, 9}),
        test::make_png(10, 2, 1, 0, {0, 0xA5, 0xC0, 4, 0x5A, 0x3F}),
    };
}

struct Tally {
    std::map<ImageError, int> results;
    int cases = 0;
    // One line per code, for whoever reads the log.
    void print() const {
        for (const auto& result : results)
            std::printf("  %5d  %s\n", result.second, image_error_text(result.first));
    }
};

// Decodes `file` as the loader does and checks the outcome and the largest
// allocation against `bound`.
void decode_one(const Bytes& file, std::uint64_t bound, Tally& tally) {
    PixelImage image;
    largest_request = 0;
    watching = true;
    const ImageError result = decode_image(file.data(), file.size(), image);
    watching = false;
    ++tally.cases;
    ++tally.results[result];
    EXPECT_LE(largest_request.load(), bound) << "case " << tally.cases << ", " << file.size() << " bytes";
    if (result == ImageError::none) {
        EXPECT_GE(image.width, 1);
        EXPECT_GE(image.height, 1);
        EXPECT_LE(image.width, max_image_dimension);
        EXPECT_LE(image.height, max_image_dimension);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height * 4);
    } else {
        EXPECT_EQ(image.width, 0);
        EXPECT_TRUE(image.pixels.empty());
    }
}

// The thread stays in COM for the whole run, as a program's thread would,
// so that the imaging component is not loaded anew for every file.
class ImageFuzz : public ::testing::Test {
protected:
    void SetUp() override { entered_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override {
        if (SUCCEEDED(entered_)) CoUninitialize();
    }

private:
    HRESULT entered_ = E_FAIL;
};

TEST_F(ImageFuzz, DamagedBmpFilesNeverCrashOrOverAllocate) {
    std::mt19937 random(20261215);
    const std::vector<Mutation> mutations = {truncate, flip_bytes, splice, bmp_field, bmp_field};
    const std::vector<Bytes> seeds = bmp_seeds();
    // Without runs a 1-bit pixel becomes 4 bytes and every row must be
    // there; runs may leave any part of the image unreached, so only the
    // limit on any image holds for them.
    auto bound = [](const Bytes& file) -> std::uint64_t {
        const bool runs = file.size() >= 34 && (file[test::bmp_compression_at] == 1 ||
                                                file[test::bmp_compression_at] == 2);
        return runs ? std::max<std::uint64_t>(max_image_bytes, 32 * file.size()) : 32 * file.size();
    };
    Tally tally;
    for (const Bytes& seed : seeds) decode_one(seed, bound(seed), tally);
    ASSERT_EQ(tally.results[ImageError::none], static_cast<int>(seeds.size()));
    for (int i = 0; i < 6000; ++i) {
        const Bytes file = mutate(random, seeds[i % seeds.size()], mutations);
        decode_one(file, bound(file), tally);
    }
    tally.print();
    // The damage reaches every kind of check and leaves some files decodable.
    for (ImageError kind : {ImageError::none, ImageError::truncated, ImageError::malformed,
                            ImageError::unsupported, ImageError::too_large})
        EXPECT_GT(tally.results[kind], 20) << static_cast<int>(kind);
}

TEST_F(ImageFuzz, DamagedPngFilesNeverCrashOrOverAllocate) {
    std::mt19937 random(15122026);
    const std::vector<Mutation> mutations = {truncate, flip_bytes, splice, png_header_field,
                                             png_chunk_data, png_chunk_data, png_chunk_length};
    const std::vector<Bytes> seeds = png_seeds();
    // A 1-bit pixel becomes 4 bytes, and compressed data inflates at most
    // max_inflate_ratio times.
    const std::uint64_t bound = 32 * max_inflate_ratio;
    Tally tally;
    for (const Bytes& seed : seeds) decode_one(seed, bound * seed.size(), tally);
    ASSERT_EQ(tally.results[ImageError::none], static_cast<int>(seeds.size()));
    for (int i = 0; i < 3000; ++i) {
        const Bytes file = mutate(random, seeds[i % seeds.size()], mutations);
        decode_one(file, bound * file.size(), tally);
    }
    tally.print();
    for (ImageError kind : {ImageError::none, ImageError::truncated, ImageError::malformed, ImageError::too_large})
        EXPECT_GT(tally.results[kind], 20) << static_cast<int>(kind);
    EXPECT_EQ(tally.results[ImageError::codec_failed], 0);
}

}  // namespace
