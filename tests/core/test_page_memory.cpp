// The pages in the core's memory, through the public calls on the memory
// backend: pixels, clears, images with the five operations, and BMP files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/page_drawing.h"
#include "graphics.h"

namespace {

// A window for one test, closed at its end.
class PageMemory : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = open_window(40, 30, "pages", 0, 0, false, false);
        ASSERT_GE(window_, 0);
    }
    void TearDown() override { close_window(window_); }
    int window_ = -1;
};

constexpr int red = 0x0000FF;     // packed 0x00BBGGRR values beyond the palette
constexpr int teal = 0x7A8010;
constexpr int olive = 0x10807A;

TEST_F(PageMemory, PixelsFollowTheViewportAndItsClip) {
    set_viewport(10, 5, 20, 15, 1);
    put_pixel(0, 0, red);    // device (10, 5)
    put_pixel(9, 9, teal);   // device (19, 14), the clip's last pixel
    put_pixel(10, 0, olive); // outside the clip: dropped
    EXPECT_EQ(get_pixel(0, 0), red);
    EXPECT_EQ(get_pixel(9, 9), teal);
    EXPECT_EQ(get_pixel(10, 0), -1);
    set_viewport(0, 0, 39, 29, 0);
    EXPECT_EQ(get_pixel(10, 5), red);
    EXPECT_EQ(get_pixel(19, 14), teal);
    EXPECT_EQ(get_pixel(20, 5), 0);  // black: the page as it was made
    EXPECT_EQ(get_pixel(40, 0), -1);  // off the page
    EXPECT_EQ(get_pixel(-1, 0), -1);
    put_pixel(2147483647, -2147483647 - 1, red);  // far off: nothing, no overflow
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(PageMemory, PagesAreSeparateAndClearsFillTheBackground) {
    put_pixel(1, 1, red);
    set_active_page(1);
    EXPECT_EQ(get_pixel(1, 1), 0);
    set_background_color(teal);
    clear_page();
    EXPECT_EQ(get_pixel(0, 0), teal);
    EXPECT_EQ(get_pixel(39, 29), teal);
    set_active_page(0);
    EXPECT_EQ(get_pixel(1, 1), red);
    // clear_viewport clears the viewport's rectangle only (right and bottom
    // exclusive).
    set_viewport(5, 5, 10, 10, 1);
    clear_viewport();
    set_viewport(0, 0, 39, 29, 0);
    EXPECT_EQ(get_pixel(5, 5), teal);
    EXPECT_EQ(get_pixel(9, 9), teal);
    EXPECT_EQ(get_pixel(10, 10), 0);
    EXPECT_EQ(get_pixel(1, 1), red);
}

// Each operation on page pixel p and image pixel i, as graphics.h states it.
TEST_F(PageMemory, PutImageCombinesByEachOperation) {
    const int page = 0x00F0F0F0 & 0xFFFFFF;
    const int image = 0x00330F55;
    struct Case {
        int operation;
        int expected;
    } cases[] = {
        {IMAGE_COPY, image},
        {IMAGE_XOR, page ^ image},
        {IMAGE_OR, page | image},
        {IMAGE_AND, page & image},
        {IMAGE_NOT, ~image & 0xFFFFFF},
    };
    put_pixel(0, 0, image);
    put_pixel(1, 0, image);
    graphics_image* block = get_image(0, 0, 1, 0);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(get_image_width(block), 2);
    ASSERT_EQ(get_image_height(block), 1);
    for (const Case& c : cases) {
        put_pixel(10, 10, page);
        put_pixel(11, 10, page);
        put_image(10, 10, block, c.operation);
        EXPECT_EQ(get_pixel(10, 10), c.expected) << "operation " << c.operation;
        EXPECT_EQ(get_pixel(11, 10), c.expected) << "operation " << c.operation;
        EXPECT_EQ(get_pixel(12, 10), 0) << "operation " << c.operation;
    }
    free_image(block);
    EXPECT_EQ(get_error_code(), 0);
}

TEST_F(PageMemory, PutImageIsClippedToThePageAndTheViewport) {
    for (int x = 0; x < 4; ++x) put_pixel(x, 0, red);
    graphics_image* block = get_image(0, 0, 3, 0);
    ASSERT_NE(block, nullptr);
    put_image(38, 5, block, IMAGE_COPY);  // two pixels on the page, two off
    EXPECT_EQ(get_pixel(38, 5), red);
    EXPECT_EQ(get_pixel(39, 5), red);
    put_image(-2, 6, block, IMAGE_COPY);  // its left half off the page
    EXPECT_EQ(get_pixel(0, 6), red);
    EXPECT_EQ(get_pixel(1, 6), red);
    EXPECT_EQ(get_pixel(2, 6), 0);
    set_viewport(20, 20, 22, 22, 1);      // a 2 x 2 clip
    put_image(1, 0, block, IMAGE_COPY);   // device (21, 20): one pixel inside
    set_viewport(0, 0, 39, 29, 0);
    EXPECT_EQ(get_pixel(21, 20), red);
    EXPECT_EQ(get_pixel(22, 20), 0);
    put_image(-2147483647 - 1, 2147483647, block, IMAGE_COPY);  // far off: nothing
    EXPECT_EQ(get_error_code(), 0);
    free_image(block);
}

TEST_F(PageMemory, GetImageReadsTheActivePageAndClampsToIt) {
    set_active_page(2);
    put_pixel(39, 29, teal);
    graphics_image* corner = get_image(38, 28, 60, 60);  // clamped to 2 x 2
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(get_image_width(corner), 2);
    EXPECT_EQ(get_image_height(corner), 2);
    set_active_page(0);
    put_image(0, 0, corner, IMAGE_COPY);
    EXPECT_EQ(get_pixel(1, 1), teal);
    EXPECT_EQ(get_pixel(0, 0), 0);
    free_image(corner);
}

std::vector<unsigned char> file_bytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

std::uint32_t u32_at(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TEST_F(PageMemory, SavesA24BitBmpThatLoadsBackTheSame) {
    const std::string name = "page_memory_saved.bmp";
    std::remove(name.c_str());
    put_pixel(0, 0, red);
    put_pixel(4, 2, teal);  // the last pixel of the saved area
    ASSERT_TRUE(save_image_file(name.c_str(), 0, 0, 4, 2, true, nullptr));
    const std::vector<unsigned char> bytes = file_bytes(name);
    // 5 x 3 pixels, 24 bits, rows padded from 15 to 16 bytes, bottom-up.
    ASSERT_EQ(bytes.size(), 14u + 40u + 3u * 16u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32_at(bytes, 2), bytes.size());
    EXPECT_EQ(u32_at(bytes, 10), 54u);
    EXPECT_EQ(u32_at(bytes, 18), 5u);
    EXPECT_EQ(u32_at(bytes, 22), 3u);
    EXPECT_EQ(bytes[28], 24);
    // The bottom row comes first: (4, 2) is its last pixel, blue-green-red.
    EXPECT_EQ(bytes[54 + 12], 0x7A);
    EXPECT_EQ(bytes[54 + 13], 0x80);
    EXPECT_EQ(bytes[54 + 14], 0x10);
    graphics_image* loaded = load_image_file(name.c_str());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(get_image_width(loaded), 5);
    ASSERT_EQ(get_image_height(loaded), 3);
    set_active_page(1);
    put_image(0, 0, loaded, IMAGE_COPY);
    EXPECT_EQ(get_pixel(0, 0), red);
    EXPECT_EQ(get_pixel(4, 2), teal);
    EXPECT_EQ(get_pixel(1, 1), 0);
    free_image(loaded);
    std::remove(name.c_str());
}

TEST_F(PageMemory, FileFailuresRecordTheirCodes) {
    EXPECT_FALSE(save_image_file("no_such_folder/x.bmp", 0, 0, 4, 4, true, nullptr));
    EXPECT_EQ(get_error_code(), -12);  // the I/O code
    // No PNG codec on the memory backend yet: a clear code, no file.
    EXPECT_FALSE(save_image_file("page_memory.png", 0, 0, 4, 4, true, nullptr));
    EXPECT_EQ(get_error_code(), -24);
    EXPECT_FALSE(std::ifstream("page_memory.png").good());
    EXPECT_EQ(load_image_file("no_such_file.bmp"), nullptr);
    EXPECT_EQ(get_error_code(), -18);
}

// Flood fill: the search runs on the page memory in the core; the spans are
// filled by fill_bar, which on this backend is the rasteriser's.
TEST_F(PageMemory, FloodFillStopsAtTheBorder) {
    for (int x = 5; x <= 15; ++x) {
        put_pixel(x, 5, red);
        put_pixel(x, 15, red);
    }
    for (int y = 5; y <= 15; ++y) {
        put_pixel(5, y, red);
        put_pixel(15, y, red);
    }
    set_fill_style(1, teal);
    flood_fill(10, 10, red);
    EXPECT_EQ(get_pixel(6, 6), teal);
    EXPECT_EQ(get_pixel(14, 14), teal);
    EXPECT_EQ(get_pixel(5, 10), red);
    EXPECT_EQ(get_pixel(16, 10), 0);
    EXPECT_EQ(get_pixel(4, 4), 0);
}

}  // namespace
