// Image files on the SDL2 backend: BMP and PNG written from a page and read
// back onto one, pixel for pixel; the codes of files that cannot be read or
// written; what has no counterpart (the save dialog).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics.h"
#include "scene.h"
#include "sdl2_test_support.h"

namespace {

// Each test gets a fresh scene-sized window at (10,10). Its index is kept in number for
// visual_page_pixels, and the window is closed again in TearDown.
class Sdl2Files : public ::testing::Test {
protected:
    void SetUp() override {
        number = open_window(scene_width, scene_height, "files", 10, 10, false, false);
        ASSERT_GE(number, 0);
    }
    void TearDown() override { close_window(-2); }
    int number = -1;
};

std::vector<unsigned char> file_bytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    // The empty braces build the end-of-stream iterator. A file that cannot be opened gives an
    // empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

void write_bytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    // trunc makes a shorter write replace the whole of an existing file rather than leave old
    // bytes behind it.
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(Sdl2Files, APageSavedAndLoadedComesBackPixelForPixel) {
    const std::vector<std::uint32_t> reference = reference_scene();
    ASSERT_FALSE(reference.empty());
    draw_scene();
    for (const char* name : {"scene.png", "scene.bmp"}) {
        SCOPED_TRACE(name);
        // Removing the file first means a stale file from an earlier run cannot pass the checks
        // below.
        std::remove(name);
        ASSERT_TRUE(save_image_file(name, 0, 0, scene_width - 1, scene_height - 1, true, nullptr));
        const std::vector<unsigned char> bytes = file_bytes(name);
        ASSERT_GT(bytes.size(), 30u);
        if (std::string(name) == "scene.png") {
            // In the PNG signature, byte 1 is 'P'. In the colour-type check below, byte 25 is
            // IHDR's colour-type field: an 8-byte signature, then a 4-byte length, 4-byte type,
            // 4-byte width, 4-byte height and 1-byte bit depth.
            EXPECT_EQ(bytes[1], 'P');
            EXPECT_EQ(bytes[25], 2);  // colour type: 24-bit RGB
        } else {
            EXPECT_EQ(bytes[0], 'B');
        }
        // Clearing to colour 0 before loading means a match with the reference can only come from
        // the image that was read back.
        set_background_color(0);
        clear_page();
        graphics_image* image = load_image_file(name);
        ASSERT_NE(image, nullptr) << get_error_code();
        EXPECT_EQ(get_image_width(image), scene_width);
        EXPECT_EQ(get_image_height(image), scene_height);
        put_image(0, 0, image, IMAGE_COPY);
        free_image(image);
        EXPECT_EQ(differences(visual_page_pixels(number), reference), 0u);
    }
}

TEST_F(Sdl2Files, FilesThatCannotBeReadOrWrittenRecordTheirCodes) {
    draw_scene();
    ASSERT_TRUE(save_image_file("whole.png", 0, 0, 9, 9, true, nullptr));
    std::vector<unsigned char> png = file_bytes("whole.png");
    ASSERT_GT(png.size(), 60u);
    // Forty bytes keep the signature and the 25-byte IHDR chunk but cut everything after them.
    write_bytes("cut.png", std::vector<unsigned char>(png.begin(), png.begin() + 40));
    std::vector<unsigned char> broken = png;
    // Byte 16 is the most significant byte of IHDR's big-endian width.
    broken[16] = 0xFF;  // the width, beyond any limit
    write_bytes("broken.png", broken);
    write_bytes("text.png", {'h', 'e', 'l', 'l', 'o', '\n'});

    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"no such file.png", -18},
        {"cut.png", -20},
        {"text.png", -22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(load_image_file(c.name), nullptr);
        EXPECT_EQ(get_error_code(), c.code);
    }
    // Only a code at or below -18 is required here, not one exact code.
    EXPECT_EQ(load_image_file("broken.png"), nullptr);
    EXPECT_LE(get_error_code(), -18);

    // The PNG and BMP writers record different codes for the same unwritable folder.
    EXPECT_FALSE(save_image_file("no such folder/x.png", 0, 0, 9, 9, true, nullptr));
    EXPECT_EQ(get_error_code(), -25);
    EXPECT_FALSE(save_image_file("no such folder/x.bmp", 0, 0, 9, 9, true, nullptr));
    EXPECT_EQ(get_error_code(), -12);
}

TEST_F(Sdl2Files, WhatHasNoCounterpartYetSaysSo) {
    // No save dialog: nothing is written, and the code says there is no such device.
    EXPECT_FALSE(save_image_file(nullptr, 0, 0, 9, 9, true, nullptr));
    EXPECT_EQ(get_error_code(), GRAPHICS_ERROR_INVALID_DEVICE);
}

}  // namespace
