// Pictures to and from files through the public calls: pages saved as BMP and
// PNG load back equal, loaded pictures are put with their pixels, failures
// give null and their code, and the save dialog offers both types.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/image_names.h"
#include "core/images.h"
#include "backends/win32/file_bytes.h"
#include "backends/win32/window_frame.h"
#include "support/image_bytes.h"
#include "support/test_support.h"

namespace {

using test::Bytes;

// Turns the `ImageError` from `write_file_bytes` into a bool that is true only for
// `ImageError::none`, so that each `ASSERT_TRUE` stops a case before anything is loaded from a
// file that was not written.
bool write_bytes(const std::string& name, const Bytes& bytes) {
    return write_file_bytes(name.c_str(), bytes.data(), bytes.size()) == ImageError::none;
}

// Only the last extension counts, whatever its case. "picture.png.bmp" is not PNG, and neither is
// "folder.png\\picture", whose ".png" belongs to a folder. ".png" alone is PNG, but "png" with no
// dot, "picturepng" and the empty name are not.
TEST(ImageNames, OnlyNamesEndingInPngInAnyCaseArePng) {
    const struct {
        const char* name;
        bool png;
    } cases[] = {
        {"picture.png", true}, {"PICTURE.PNG", true}, {"a.PnG", true}, {".png", true},
        {"picture.bmp", false}, {"picture.png.bmp", false}, {"picturepng", false},
        {"png", false}, {"", false}, {"picture.pngx", false}, {"folder.png\\picture", false},
    };
    for (const auto& c : cases) EXPECT_EQ(names_png_file(c.name), c.png) << c.name;
}

// A name that already ends in .png or .bmp keeps it whatever the filter says. Any other name gets
// the chosen type's extension in capitals, so "chart.jpeg" with the PNG filter becomes
// "chart.jpeg.PNG". Folders in the path are kept as typed.
TEST(ImageNames, DialogChoicesGetTheSelectedTypesExtensionUnlessTheyHaveOne) {
    // Has 300 characters and no extension, yet the last expectation wants it back unchanged, with
    // nothing appended.
    const std::string long_name(300, 'x');
    const struct {
        const char* chosen;
        bool png_filter;
        std::string written;
    } cases[] = {
        {"chart", false, "chart.BMP"},
        {"chart", true, "chart.PNG"},
        {"chart.png", false, "chart.png"},  // a typed extension wins over the list
        {"chart.bmp", true, "chart.bmp"},
        {"chart.jpeg", true, "chart.jpeg.PNG"},
        {"c:\\pictures\\chart", true, "c:\\pictures\\chart.PNG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_for_save_choice(c.chosen, c.png_filter), c.written) << c.chosen;
    EXPECT_EQ(name_for_save_choice(long_name, true), long_name);
}

// SetUp opens the window at this size, and the whole-page cases below use it as their far corner,
// 159 by 119.
constexpr int page_width = 160;
constexpr int page_height = 120;

// Reads row by row, top row first, so pixel (x, y) sits at index y * width + x. That is the same
// order as `area_of`, so the two vectors compare directly.
std::vector<COLORREF> pixels_of(const graphics_image* image) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < image->pixels.height; ++y)
        for (int x = 0; x < image->pixels.width; ++x)
            pixels.push_back(pixel_color(image->pixels, x, y));
    return pixels;
}

// Collects a cx by cy rectangle whose top left is (x, y), in the same row-major order as
// `pixels_of`; `page.at` takes the column first.
std::vector<COLORREF> area_of(const test::Snapshot& page, int x, int y, int cx, int cy) {
    std::vector<COLORREF> area;
    for (int row = y; row < y + cy; ++row)
        for (int column = x; column < x + cx; ++column) area.push_back(page.at(column, row));
    return area;
}

class ImageFiles : public test::WindowTest {
protected:
    // Every test starts from a freshly opened page painted with the test pattern, so a saved or
    // reloaded region has known pixels to compare against.
    void SetUp() override {
        open(page_width, page_height, false, "Image files");
        test::paint_test_pattern(*state, 0, 0);
    }
    // Paths are built as `folder_ / name`, and `files()` lists what the folder holds, which the
    // failed-save test checks.
    test::Folder folder_{"image_files"};
};

TEST_F(ImageFiles, PagesSavedAsBmpOrPngLoadBackEqual) {
    // Taken once before the loop: saving reads the page without changing it, so every case
    // compares against this snapshot.
    const test::Snapshot page = test::page_snapshot(*state, 0);
    const struct {
        const char* name;
        const char* signature;
        // Corners are inclusive and may come swapped. For "PART.PnG", left 150 and right 17 give x
        // = 17 and cx = 150 - 17 + 1 = 134, and top 3 to bottom 99 gives cy = 97. "part" has no
        // extension and is expected to be written as BMP.
        int left, top, right, bottom;
    } cases[] = {
        {"page.bmp", "BM", 0, 0, page_width - 1, page_height - 1},
        {"page.png", "\x89PNG", 0, 0, page_width - 1, page_height - 1},
        {"PART.PnG", "\x89PNG", 150, 3, 17, 99},
        {"part", "BM", 17, 3, 150, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder_ / c.name;
        ASSERT_TRUE(save_image_file(name.c_str(), c.left, c.top, c.right, c.bottom, true, nullptr));
        const Bytes bytes = test::file_contents(name);
        // Guards the `memcmp` below against reading past a file shorter than the signature.
        ASSERT_GE(bytes.size(), std::strlen(c.signature));
        EXPECT_EQ(std::memcmp(bytes.data(), c.signature, std::strlen(c.signature)), 0)
            << "written in the other format";
        graphics_image* loaded = load_image_file(name.c_str());
        ASSERT_NE(loaded, nullptr) << get_error_message(get_error_code());
        // The +1 is there because both corners are included: the full page 0..159 gives cx = 160.
        const int x = std::min(c.left, c.right), y = std::min(c.top, c.bottom);
        const int cx = std::max(c.left, c.right) - x + 1, cy = std::max(c.top, c.bottom) - y + 1;
        EXPECT_EQ(get_image_width(loaded), cx);
        EXPECT_EQ(get_image_height(loaded), cy);
        EXPECT_EQ(pixels_of(loaded), area_of(page, x, y, cx, cy));
        free_image(loaded);
    }
    // After all these saves and loads, no error code may have been recorded.
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(ImageFiles, LoadedPicturesArePutWithTheirPixels) {
    const COLORREF teal = 0x807F01, plum = 0x3C1296, white = 0xFFFFFF, black = 0;
    // Three columns and two rows: top row teal, plum, white; bottom row the reverse.
    const std::vector<COLORREF> expected = {teal, plum, white, white, plum, teal};
    // Index 0 is black, 1 teal, 2 plum and 3 white; the nibbles in the rows below are these
    // indexes.
    const std::vector<std::uint32_t> palette = {black, teal, plum, white};
    test::BmpFields four_bits;
    four_bits.bits = 4;
    four_bits.width = 3;
    four_bits.height = 2;  // bottom-up: the bottom row first
    four_bits.palette = palette;
    four_bits.colors_used = 4;
    // Each row packs two pixels per byte, the high nibble first, and the last nibble is padding.
    // 0x32, 0x10 gives 3, 2, 1, which is white, plum, teal: the bottom row. 0x12, 0x30 gives teal,
    // plum, white: the top row.
    four_bits.rows = {{0x32, 0x10}, {0x12, 0x30}};
    test::BmpFields one_bit_top_down;
    one_bit_top_down.bits = 1;
    one_bit_top_down.width = 3;
    // A negative height means top-down: the first row stored is the top row.
    one_bit_top_down.height = -2;
    one_bit_top_down.palette = {teal, plum};
    // The leftmost pixel is the most significant bit. 0x40 is bits 0, 1, 0, giving teal, plum,
    // teal, and 0xA0 is bits 1, 0, 1, giving plum, teal, plum. Together they match `two_colors`.
    one_bit_top_down.rows = {{0x40}, {0xA0}};
    const std::vector<COLORREF> two_colors = {teal, plum, teal, plum, teal, plum};
    test::BmpFields true_color;
    true_color.bits = 32;
    true_color.width = 3;
    true_color.height = -2;
    for (int row = 0; row < 2; ++row) {
        Bytes bytes;
        for (int x = 0; x < 3; ++x) {
            const COLORREF c = expected[static_cast<size_t>(row) * 3 + x];
            // A COLORREF keeps red in its low byte, while a 32-bit BMP pixel is stored blue,
            // green, red, then a zero byte, so the shift by 16 comes first.
            bytes.insert(bytes.end(), {static_cast<unsigned char>(c >> 16),
                                       static_cast<unsigned char>(c >> 8),
                                       static_cast<unsigned char>(c), 0});
        }
        true_color.rows.push_back(bytes);
    }
    Bytes scanlines;
    for (int row = 0; row < 2; ++row) {
        // Each PNG scanline starts with its filter byte, followed by red, green and blue, which is
        // the COLORREF's low byte first.
        scanlines.push_back(0);  // no filter
        for (int x = 0; x < 3; ++x) {
            const COLORREF c = expected[static_cast<size_t>(row) * 3 + x];
            scanlines.insert(scanlines.end(), {static_cast<unsigned char>(c),
                                               static_cast<unsigned char>(c >> 8),
                                               static_cast<unsigned char>(c >> 16)});
        }
    }
    // The last case is PNG data under a .bmp name, and it must still load: the format is taken
    // from the bytes, not from the name.
    const struct {
        const char* name;
        Bytes file;
        std::vector<COLORREF> pixels;
    } cases[] = {
        {"four.bmp", test::make_bmp(four_bits), expected},
        {"one.bmp", test::make_bmp(one_bit_top_down), two_colors},
        {"true.bmp", test::make_bmp(true_color), expected},
        {"rgb.png", test::make_png(3, 2, 8, 2, scanlines), expected},
        {"png named bmp.bmp", test::make_png(3, 2, 8, 2, scanlines), expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder_ / c.name;
        ASSERT_TRUE(write_bytes(name, c.file));
        graphics_image* loaded = load_image_file(name.c_str());
        ASSERT_NE(loaded, nullptr) << get_error_message(get_error_code());
        // The page is blacked out before each put, so pixels left over from the previous case
        // cannot pass for this one's.
        test::paint_page(*state, 0, RGB(0, 0, 0));
        put_image(100, 50, loaded, IMAGE_COPY);
        EXPECT_EQ(area_of(test::page_snapshot(*state, 0), 100, 50, 3, 2), c.pixels);
        free_image(loaded);
    }
}

// Alpha of each pixel, in the same order as `pixels_of`.
std::vector<unsigned> alphas_of(const graphics_image* image) {
    std::vector<unsigned> alphas;
    for (int y = 0; y < image->pixels.height; ++y)
        for (int x = 0; x < image->pixels.width; ++x) alphas.push_back(pixel_alpha(image->pixels, x, y));
    return alphas;
}

// Loaded pictures keep their alpha; the five operations put their colours
// as before whatever the alpha; what comes back from the page, as an image
// or a file, is opaque.
TEST_F(ImageFiles, AlphaIsKeptInImagesAndPagesStayOpaque) {
    const COLORREF plum = 0x3C1296, teal = 0x807F01, white = 0xFFFFFF;
    const std::vector<COLORREF> colors = {plum, teal, white};
    const std::vector<unsigned> alphas = {0, 128, 255};
    // Colour type 6 below means four bytes per pixel, here with alphas 0, 128 and 255.
    Bytes scanlines = {0};  // no filter; red, green, blue, alpha
    for (int x = 0; x < 3; ++x)
        scanlines.insert(scanlines.end(), {static_cast<unsigned char>(colors[x]),
                                           static_cast<unsigned char>(colors[x] >> 8),
                                           static_cast<unsigned char>(colors[x] >> 16),
                                           static_cast<unsigned char>(alphas[x])});
    test::BmpFields masked;  // 32 bits with an alpha mask, in a 124-byte header
    masked.header_size = 124;
    masked.bits = 32;
    masked.width = 3;
    masked.height = 1;
    masked.compression = 3;
    masked.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    Bytes row;
    // Each pixel is stored blue, green, red, alpha, the byte order that the masks above select in
    // a little-endian 32-bit value.
    for (int x = 0; x < 3; ++x)
        row.insert(row.end(), {static_cast<unsigned char>(colors[x] >> 16), static_cast<unsigned char>(colors[x] >> 8),
                               static_cast<unsigned char>(colors[x]), static_cast<unsigned char>(alphas[x])});
    masked.rows = {row};
    const struct {
        const char* name;
        Bytes file;
    } files[] = {
        {"alpha.png", test::make_png(3, 1, 8, 6, scanlines)},
        {"alpha.bmp", test::make_bmp(masked)},
    };
    // Each entry gives the colour the page must show after a put, from the page's old colour and
    // the image's colour; NOT ignores the page and keeps only the low 24 bits of the inverted
    // colour.
    const struct {
        int operation;
        COLORREF (*expected)(COLORREF page, COLORREF image);
    } operations[] = {
        {IMAGE_COPY, [](COLORREF, COLORREF i) { return i; }},
        {IMAGE_XOR, [](COLORREF p, COLORREF i) { return p ^ i; }},
        {IMAGE_OR, [](COLORREF p, COLORREF i) { return p | i; }},
        {IMAGE_AND, [](COLORREF p, COLORREF i) { return p & i; }},
        {IMAGE_NOT, [](COLORREF, COLORREF i) { return ~i & 0xFFFFFFu; }},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string name = folder_ / f.name;
        ASSERT_TRUE(write_bytes(name, f.file));
        graphics_image* loaded = load_image_file(name.c_str());
        ASSERT_NE(loaded, nullptr) << get_error_message(get_error_code());
        // The plum pixel with alpha 0 still reads back as plum: colour is stored apart from alpha.
        EXPECT_EQ(pixels_of(loaded), colors);
        EXPECT_EQ(alphas_of(loaded), alphas);
        for (const auto& o : operations) {
            SCOPED_TRACE(o.operation);
            test::paint_test_pattern(*state, 0, 0);
            // The pattern is repainted before every operation, so each put combines with the same
            // page colours.
            const std::vector<COLORREF> before = area_of(test::page_snapshot(*state, 0), 20, 30, 3, 1);
            put_image(20, 30, loaded, o.operation);
            std::vector<COLORREF> want;
            for (int x = 0; x < 3; ++x) want.push_back(o.expected(before[x], colors[x]));
            EXPECT_EQ(area_of(test::page_snapshot(*state, 0), 20, 30, 3, 1), want);
            // Corners are inclusive, so (20, 30) to (22, 30) is exactly the three pixels just put.
            graphics_image* back = get_image(20, 30, 22, 30);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(pixels_of(back), want);
            // Whatever alphas the put image had, the image taken back from the page has every
            // alpha at 255.
            EXPECT_EQ(alphas_of(back), std::vector<unsigned>(3, 255));
            free_image(back);
        }
        // The page as it now holds the last put, saved and loaded back.
        const std::string saved = folder_ / "saved.png";
        ASSERT_TRUE(save_image_file(saved.c_str(), 20, 30, 22, 30, true, nullptr));
        graphics_image* reloaded = load_image_file(saved.c_str());
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(pixels_of(reloaded), area_of(test::page_snapshot(*state, 0), 20, 30, 3, 1));
        EXPECT_EQ(alphas_of(reloaded), std::vector<unsigned>(3, 255));
        free_image(reloaded);
        free_image(loaded);
    }
    EXPECT_EQ(get_error_code(), 0);
}

// Each case starts from a valid 2 by 2 BMP and damages one thing in its own copy.
TEST_F(ImageFiles, FailuresReturnNullAndRecordTheirCode) {
    test::BmpFields fields;
    fields.width = 2;
    fields.height = 2;
    fields.rows = {Bytes(6, 0x40), Bytes(6, 0x80)};
    const Bytes good = test::make_bmp(fields);
    // Dropping the last five bytes cuts into the pixel rows while leaving the headers whole.
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes bad_planes = good;
    test::put_le16(bad_planes, test::bmp_planes_at, 3);
    Bytes embedded = good;  // a compressed picture inside the BMP file
    test::put_le32(embedded, test::bmp_compression_at, 4);
    Bytes huge = good;
    test::put_le32(huge, test::bmp_width_at, 40000);
    // A folder with this name exists, so opening it as a file must give the unreadable code, not
    // the not-found one.
    CreateDirectoryA((folder_ / "a folder").c_str(), nullptr);
    const struct {
        const char* name;
        Bytes file;  // none written when empty
        int code;
    } cases[] = {
        {"missing.bmp", {}, GRAPHICS_ERROR_IMAGE_FILE_NOT_FOUND},
        {"a folder", {}, GRAPHICS_ERROR_IMAGE_FILE_UNREADABLE},
        {"truncated.bmp", truncated, GRAPHICS_ERROR_IMAGE_FILE_TRUNCATED},
        {"planes.bmp", bad_planes, GRAPHICS_ERROR_IMAGE_FILE_INVALID},
        {"text.png", {'h', 'e', 'l', 'l', 'o'}, GRAPHICS_ERROR_IMAGE_FORMAT_UNSUPPORTED},
        {"embedded.bmp", embedded, GRAPHICS_ERROR_IMAGE_FORMAT_UNSUPPORTED},
        {"huge.bmp", huge, GRAPHICS_ERROR_IMAGE_TOO_LARGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder_ / c.name;
        // Cases with no bytes rely on nothing being written: "missing.bmp" must not exist, and "a
        // folder" is the folder made above.
        if (!c.file.empty()) ASSERT_TRUE(write_bytes(name, c.file));
        // The code is reset before each load so that what is read back comes from this load alone.
        state->error_code = 0;
        EXPECT_EQ(load_image_file(name.c_str()), nullptr);
        EXPECT_EQ(get_error_code(), c.code);
    }
    state->error_code = 0;
    // A null name is not a file error: it gives the general code.
    EXPECT_EQ(load_image_file(nullptr), nullptr);
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_GENERAL);

    // Loading needs no window: with none open, a failure is only the null.
    close_window(-2);
    // "missing.bmp" was never written and "planes.bmp" still holds its bad planes field from the
    // loop, so both must fail with the window closed.
    EXPECT_EQ(load_image_file((folder_ / "missing.bmp").c_str()), nullptr);
    graphics_image* loaded = load_image_file((folder_ / "planes.bmp").c_str());
    EXPECT_EQ(loaded, nullptr);
}

// The first save names a folder that does not exist, and the second names a path already taken by
// a folder. Afterwards the folder must hold only that folder, with no partly written or spare
// file.
TEST_F(ImageFiles, FailedPngSaveWithAGivenNameReturnsFalseAndLeavesNoFile) {
    EXPECT_FALSE(save_image_file((folder_ / "no such folder\\page.png").c_str(), 0, 0, 9, 9, true,
                                 nullptr));
    CreateDirectoryA((folder_ / "taken.png").c_str(), nullptr);
    EXPECT_FALSE(save_image_file((folder_ / "taken.png").c_str(), 0, 0, 9, 9, true, nullptr));
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"taken.png"});
}

// ---- The menu's save dialog ------------------------------------------------------

constexpr int file_type_list = 0x470;  // the dialog's combo box of file types
constexpr int file_name_field = 0x47C;

TEST_F(ImageFiles, MenuSaveOffersBothTypesAndThePngTypeWritesPng) {
    // Posted rather than sent, so the command runs from the window's own message queue and this
    // call returns at once.
    PostMessageA(window_handle(*state), WM_SYSCOMMAND, command_save_image, 0);
    // "#32770" is the window class of standard dialogs.
    HWND dialog = test::find_process_window(GetCurrentProcessId(), "#32770", nullptr);
    ASSERT_NE(dialog, nullptr) << "no save dialog";
    HWND types = GetDlgItem(dialog, file_type_list);
    ASSERT_NE(types, nullptr);
    // The dialog must offer exactly two types, and the second, index 1, must be the PNG one.
    ASSERT_EQ(SendMessageA(types, CB_GETCOUNT, 0, 0), 2);
    char text[128] = {};
    SendMessageA(types, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_NE(std::strstr(text, "*.png"), nullptr) << text;
    // Choose the second type as a user's click would: select it, and tell
    // the dialog as the list does (the selection changed, then was taken).
    SendMessageA(types, CB_SETCURSEL, 1, 0);
    // CB_SETCURSEL alone sends no notification. Without these two messages the dialog would keep
    // the first type, and the picture would be written as BMP.
    for (const WORD notification : {CBN_SELCHANGE, CBN_SELENDOK})
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(file_type_list, notification),
                     reinterpret_cast<LPARAM>(types));
    // No extension is typed, so the chosen type's must be appended, giving "menu picture.PNG".
    const std::string typed = folder_ / "menu picture";
    SetDlgItemTextA(dialog, file_name_field, typed.c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);

    const std::string written = typed + ".PNG";
    // The save finishes after the posted OK is handled, so the test polls for the file. If it
    // never appears, the folder's contents are printed.
    ASSERT_TRUE(test::wait_until([&] {
        const Bytes bytes = test::file_contents(written);
        return bytes.size() > 8;  // whole: it is moved into place once complete
    })) << ::testing::PrintToString(folder_.files());
    const Bytes bytes = test::file_contents(written);
    EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG", 4), 0);
    graphics_image* loaded = load_image_file(written.c_str());
    ASSERT_NE(loaded, nullptr);
    // The dialog saves the whole page, so the loaded picture must equal every pixel of the 160 by
    // 120 page.
    EXPECT_EQ(pixels_of(loaded),
              area_of(test::page_snapshot(*state, 0), 0, 0, page_width, page_height));
    free_image(loaded);
}

}  // namespace
