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
#include "support/decode_case.h"
#include "support/image_bytes.h"

using test::Bytes;
using test::DecodeCase;
using test::expect_decodes;
using test::alphas_of;
using test::colors_of;
using namespace test::colors;

namespace {

// Adapts a byte vector to decode_png's pointer-and-size form, so the same decoder can be handed to
// expect_decodes and called directly in the later cases.
ImageError png(const Bytes& file, PixelImage& out) { return decode_png(file.data(), file.size(), out); }

// PNG files. Scanlines start with their filter byte (0: none).

TEST(PngDecode, ColourTypesAndDepthsGiveTheExactPixels) {
    // Each case gives width, height, bit depth, PNG colour type and raw scanlines to make_png,
    // plus any extra chunks, then the expected size, colours and alphas. Colours put red in the
    // low byte: bytes 96 12 3D read back as 0x3D1296. In the 1-bit case, 0xA5 is bits 1010 0101,
    // and the top bit of 0x80 lights the ninth pixel. In the 2-bit case, 0x1B splits into 0, 1, 2,
    // 3, which scale to 0x00, 0x55, 0xAA and 0xFF.
    const DecodeCase cases[] = {
        {"8-bit colour", test::make_png(2, 2, 8, 2, {0, 255, 0, 0, 0, 255, 0, 0, 0x96, 0x12, 0x3C, 1, 0x7F, 0x80}),
         2, 2, {red, green, plum, teal}},
        // Colours are kept as stored whatever their alpha.
        {"8-bit colour and alpha", test::make_png(2, 1, 8, 6, {0, 0x96, 0x12, 0x3C, 0, 0, 0, 255, 128}), 2, 1,
         {plum, blue}, {0, 128}},
        // Rounded, not cut: 0x10F0 is 16.9 x 257, 0x0FFF 15.9 x 257.
        {"16-bit grey and alpha", test::make_png(2, 1, 16, 4, {0, 0x10, 0xF0, 0x0F, 0xFF, 0xFF, 0xFF, 0, 0}), 2, 1,
         {0x111111, white}, {16, 0}},
        {"16-bit colour and alpha",
         test::make_png(1, 1, 16, 6, {0, 0x96, 0x96, 0x12, 0x12, 0x3C, 0x3C, 0x12, 0x34}), 1, 1, {plum}, {0x12}},
        {"colour table with transparency",
         test::make_png(3, 1, 8, 3, {0, 0, 1, 2},
                        {test::png_chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255}),
                         test::png_chunk("tRNS", {0, 77})}),
         3, 1, {red, green, blue}, {0, 77, 255}},
        // The key is compared at the file's depth: 2-bit grey 2 is 170.
        {"2-bit grey with a key", test::make_png(4, 1, 2, 0, {0, 0x1B}, {test::png_chunk("tRNS", {0, 2})}), 4, 1,
         {black, 0x555555, 0xAAAAAA, white}, {255, 255, 0, 255}},
        {"8-bit colour with a key",
         test::make_png(2, 1, 8, 2, {0, 0x96, 0x12, 0x3C, 0x96, 0x12, 0x3D},
                        {test::png_chunk("tRNS", {0, 0x96, 0, 0x12, 0, 0x3C})}),
         2, 1, {plum, 0x3D1296}, {0, 255}},
        // 16-bit samples equal to the key only after rounding stay opaque.
        {"16-bit colour with a key",
         test::make_png(2, 1, 16, 2, {0, 0x96, 0x96, 0x12, 0x12, 0x3C, 0x3C, 0x96, 0x97, 0x12, 0x12, 0x3C, 0x3C},
                        {test::png_chunk("tRNS", {0x96, 0x96, 0x12, 0x12, 0x3C, 0x3C})}),
         2, 1, {plum, plum}, {0, 255}},
        {"2-bit colour table",
         test::make_png(5, 1, 2, 3, {0, 0x1B, 0x40},
                        {test::png_chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255, 0x96, 0x12, 0x3C})}),
         5, 1, {red, green, blue, plum, green}},
        // 9 pixels of 1 bit cross a byte.
        {"1-bit grey", test::make_png(9, 1, 1, 0, {0, 0xA5, 0x80}), 9, 1,
         {white, black, white, black, black, white, black, white, white}},
        {"16-bit grey", test::make_png(2, 1, 16, 0, {0, 0xFF, 0xFF, 0x12, 0x00}), 2, 1, {white, 0x121212}},
        {"16-bit colour", test::make_png(1, 1, 16, 2, {0, 0x96, 0x96, 0x12, 0x12, 0x3C, 0x3C}), 1, 1, {plum}},
    };
    // Every case goes through the one adapter, so each colour type and depth reaches decode_png in
    // the same way.
    for (const DecodeCase& c : cases) expect_decodes(c, png);
}

// Fills an image with values that change with x, y and x^y in all three colour bytes. For example,
// x = 1, y = 0 gives 7 + 0x50000 = 0x050007.
PixelImage test_card(int width, int height) {
    PixelImage image;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_EQ(allocate_pixels(image, width, height), ImageError::none);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            set_pixel_color(image, x, y, static_cast<std::uint32_t>(x * 7 + y * 0x1301 + (x ^ y) * 0x50000) & 0xFFFFFF);
    return image;
}

// Covers a single pixel, an odd size and a full page, each encoded and then decoded again.
TEST(PngCodec, EncodedImagesDecodeToTheSamePixels) {
    const int sizes[][2] = {{1, 1}, {37, 23}, {640, 480}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        const PixelImage image = test_card(size[0], size[1]);
        Bytes file;
        ASSERT_EQ(encode_png(image, file), ImageError::none);
        PngHeader header;
        // check_png reads the declared header back out of the encoded bytes, so the encoder's
        // chosen format can be checked without a full decode.
        ASSERT_EQ(check_png(file.data(), file.size(), header), ImageError::none);
        EXPECT_EQ(header.color_type, 2u);  // colour without alpha, 8 bits
        EXPECT_EQ(header.bit_depth, 8u);
        PixelImage decoded;
        ASSERT_EQ(png(file, decoded), ImageError::none);
        EXPECT_EQ(decoded.width, image.width);
        EXPECT_EQ(decoded.height, image.height);
        // Compares the whole pixel vectors, so one changed, lost or reordered pixel fails the
        // case.
        EXPECT_EQ(decoded.pixels, image.pixels);
    }
}

// Drops one pixel, so 16 sides meet 15 pixels. The output is given stale bytes first to show that
// a refusal empties it.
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
    // The calling thread may have no COM apartment, a single-threaded one or a multithreaded one.
    enum class Entered { none, single_threaded, multithreaded };
    for (Entered entered : {Entered::none, Entered::single_threaded, Entered::multithreaded}) {
        SCOPED_TRACE(static_cast<int>(entered));
        ImageError encoded = ImageError::codec_failed;
        ImageError decoded = ImageError::codec_failed;
        HRESULT after = E_FAIL;
        // COM state belongs to a thread, so each state gets a new thread that starts with none
        // entered.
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
            // A successful CoInitializeEx, whether S_OK or S_FALSE, must be balanced by
            // CoUninitialize. Without this, the probe itself would leave the thread in an
            // apartment.
            if (SUCCEEDED(after)) CoUninitialize();
            // Balances the entry made at the start of the thread.
            if (entered != Entered::none) CoUninitialize();
        });
        worker.join();
        EXPECT_EQ(encoded, ImageError::none);
        EXPECT_EQ(decoded, ImageError::none);
        // With no apartment entered, anything other than S_OK means a codec left the thread inside
        // one. S_FALSE would mean a multithreaded one was left, and RPC_E_CHANGED_MODE a
        // single-threaded one. In the other states the thread must still be in its own apartment,
        // so asking for the other kind is refused.
        EXPECT_EQ(after, entered == Entered::none ? S_OK : RPC_E_CHANGED_MODE);
    }
}

TEST(PngCheck, ScanlineBytesFollowDepthAndColourType) {
    struct ScanCase {
        std::uint32_t width, height;
        unsigned depth, color_type;
        std::uint64_t bytes;
    };
    // Bytes are height x (1 filter byte + the row's bits rounded up to bytes). Five 4-bit palette
    // pixels are 20 bits, so 3 bytes; three 16-bit RGB pixels are 3 x 3 x 2 = 18 bytes; grey with
    // alpha at 8 bits is 3 x 2 = 6 bytes.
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
    // The fixed eight-byte PNG signature. The chunks are appended already framed, with no further
    // checking.
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

TEST(PngCheck, StructureAndDeclaredSizeAreCheckedBeforeDecoding) {
    const Bytes end = test::png_chunk("IEND", {});
    // Two rows of one 8-bit RGB pixel, each a filter byte and three samples: 8 bytes, matching the
    // 1 x 2 colour-type-2 header used below.
    const Bytes data = test::png_chunk("IDAT", test::zlib_stored({0, 1, 2, 3, 0, 4, 5, 6}));
    auto header = [](std::uint32_t w, std::uint32_t h, unsigned depth, unsigned type, unsigned interlace = 0) {
        return test::png_chunk("IHDR", test::png_header_data(w, h, depth, type, interlace));
    };
    Bytes unterminated = png_of({header(1, 2, 8, 2), data, end});
    // An end chunk with no data is 4 length + 4 type + 4 CRC = 12 bytes, so this cuts off exactly
    // IEND.
    unterminated.resize(unterminated.size() - 12);
    Bytes overlong = png_of({header(1, 2, 8, 2), data, end});
    // The 8-byte signature plus the 25-byte IHDR chunk (4 + 4 + 13 + 4) puts the next length field
    // at 33. This length is legal for PNG but runs past the file's end.
    test::put_be32(overlong, 33, 0x7FFFFFF0u);  // the image data chunk's length
    Bytes huge_chunk = overlong;
    // 2^31 is above the largest length PNG allows, so this is malformed rather than merely cut
    // short.
    test::put_be32(huge_chunk, 33, 0x80000000u);
    Bytes bad_compression = png_of({header(1, 2, 8, 2), data, end});
    // IHDR data starts at 16, and the compression method is its eleventh byte. The CRC is
    // recomputed afterwards, so the method is the only thing wrong.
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
    // Only check_png runs here. Every outcome comes from structure and declared sizes, never from
    // inflating the data.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        PngHeader declared;
        EXPECT_EQ(check_png(c.file.data(), c.file.size(), declared), c.expected);
    }
}

TEST(PngDecode, FilesTheDecoderRejectsGiveNoImage) {
    Bytes garbage = test::make_png(4, 4, 8, 2, Bytes(4 * 13, 0));
    const std::size_t data_at = 8 + 25;
    // Overwrites IDAT from just past its length and type up to its CRC. The last 16 bytes are that
    // CRC and the 12-byte IEND, so the chunks still frame correctly.
    for (std::size_t i = data_at + 8; i < garbage.size() - 16; ++i) garbage[i] = static_cast<unsigned char>(i * 37);
    // Re-signs the data chunk at 33, so only the compressed content itself is bad.
    test::fix_png_crc(garbage, data_at);
    // Colour type 3 with no PLTE chunk anywhere.
    Bytes no_table = test::make_png(2, 1, 8, 3, {0, 0, 0});
    Bytes declared_large = test::make_png(1, 1, 8, 2, {0, 1, 2, 3});
    // Rewrites the declared width to 9000 pixels, which means 27001 bytes a row against the few
    // compressed bytes present. The IHDR CRC at 8 is fixed so that only the size is wrong.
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
        // Stale pixels are put in first, so the empty checks below show that a failed decode
        // clears the image.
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
        // Removes anything left by an interrupted earlier run first; otherwise CreateDirectoryA
        // would fail on the existing folder.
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
        // A folder that does not exist gives no search handle and so an empty list, which lets
        // remove_folder run before the folder is made.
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
            // DeleteFileA fails on a folder, so a subfolder such as "taken" falls back to
            // RemoveDirectoryA. This removes only empty folders, one level deep.
            if (!DeleteFileA(full.c_str())) RemoveDirectoryA(full.c_str());
        }
        RemoveDirectoryA(folder_.c_str());
    }
    // A relative name, so the folder is made under the process's working folder.
    std::string folder_ = "image_codec_files";
};

TEST_F(ImageFiles, PngAndBmpFilesLoadWhateverTheirName) {
    const PixelImage image = test_card(50, 30);
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), image), ImageError::none);
    PixelImage loaded;
    ASSERT_EQ(load_pixel_image_file(path("card.png").c_str(), loaded), ImageError::none);
    EXPECT_EQ(loaded.pixels, image.pixels);
    // After a save, exactly one name is in the folder, so no temporary file is left beside it.
    EXPECT_EQ(names(), std::vector<std::string>{"card.png"});

    // Told apart by their first bytes, not by their names.
    write("picture.png", test::make_bmp({40, 1, 1, 24, 0, 0, {}, {}, {{0x3C, 0x12, 0x96}}}));
    ASSERT_EQ(load_pixel_image_file(path("picture.png").c_str(), loaded), ImageError::none);
    // A 24-bit BMP stores blue, green, red, so the bytes 3C 12 96 are the same plum the PNG cases
    // read.
    EXPECT_EQ(colors_of(loaded), std::vector<std::uint32_t>{plum});
}

TEST_F(ImageFiles, SavingReplacesAFileAndLeavesNothingBehindOnFailure) {
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), test_card(5, 5)), ImageError::none);
    const PixelImage second = test_card(3, 2);
    // Saving over an existing file must replace it; the load below checks that the second image
    // won.
    ASSERT_EQ(save_pixel_image_png(path("card.png").c_str(), second), ImageError::none);
    PixelImage loaded;
    ASSERT_EQ(load_pixel_image_file(path("card.png").c_str(), loaded), ImageError::none);
    EXPECT_EQ(loaded.pixels, second.pixels);

    // A folder of that name cannot be replaced: the temporary file goes.
    ASSERT_TRUE(CreateDirectoryA(path("taken").c_str(), nullptr));
    EXPECT_EQ(save_pixel_image_png(path("taken").c_str(), second), ImageError::write_failed);
    // The parent folder does not exist, so the write itself fails.
    EXPECT_EQ(save_pixel_image_png(path("no folder\\card.png").c_str(), second), ImageError::write_failed);
    PixelImage broken = second;
    broken.pixels.clear();
    // An image with no pixels is refused before any file is made, so broken.png must not appear in
    // the listing.
    EXPECT_EQ(save_pixel_image_png(path("broken.png").c_str(), broken), ImageError::malformed);
    std::vector<std::string> left = names();
    std::sort(left.begin(), left.end());
    // Sorted because FindFirstFileA's order is not relied on. Only the first save and the folder
    // may remain.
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
    // A missing file and a missing parent folder both report missing_file. A folder opened as a
    // file is read_failed; an empty file is truncated; bytes that match neither signature are
    // unsupported; and a cut PNG signature or a cut BMP is truncated.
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
        // Stale pixels again, to show that each failure leaves the image empty.
        image.pixels.assign(4, 1);
        EXPECT_EQ(load_pixel_image_file(c.name.c_str(), image), c.expected);
        EXPECT_TRUE(image.pixels.empty());
    }
}

TEST_F(ImageFiles, FilesBeyondTheLimitAreRefusedBeforeReading) {
    // A file one byte longer than the limit, made by moving its end.
    const std::string name = path("huge.bmp");
    // Share mode 0 keeps others out while this handle is open, so it is closed before any read.
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(max_image_file_bytes + 1);
    // Moving the end pointer sets the size without writing max_image_file_bytes + 1 bytes. If the
    // pointer move fails, && skips SetEndOfFile.
    const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    ASSERT_TRUE(sized);
    std::vector<unsigned char> bytes;
    // The limit must be applied from the file's size before reading, so the output stays empty.
    EXPECT_EQ(read_file_bytes(name.c_str(), max_image_file_bytes, bytes), ImageError::too_large);
    EXPECT_TRUE(bytes.empty());
    PixelImage image;
    // Loading goes through the same size limit and gives the same code.
    EXPECT_EQ(load_pixel_image_file(name.c_str(), image), ImageError::too_large);
}

}  // namespace
