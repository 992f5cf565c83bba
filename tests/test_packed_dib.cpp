// Conversion of bitmaps into packed DIBs, and the header queries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/bmp_format.h"
#include "backends/win32/packed_dib.h"

namespace {

// A locked view of a packed DIB block.
class LockedDib {
public:
    // Locks the block once for the object's lifetime; if GlobalLock fails, bytes_ stays null and
    // the destructor skips the unlock.
    explicit LockedDib(HGLOBAL block)
        : block_(block), bytes_(static_cast<unsigned char*>(GlobalLock(block))) {}
    ~LockedDib() {
        if (bytes_) GlobalUnlock(block_);
    }
    const BITMAPINFOHEADER& header() const {
        return *reinterpret_cast<const BITMAPINFOHEADER*>(bytes_);
    }
    // Pixel rows start after the 40-byte info header and the colour table, whose size
    // dib_palette_bytes reads from that same header.
    const unsigned char* pixels() const { return bytes_ + 40 + dib_palette_bytes(bytes_); }
    const unsigned char* bytes() const { return bytes_; }

private:
    HGLOBAL block_;
    unsigned char* bytes_;
};

struct DepthCase {
    int bits;             // bits per pixel of the device-dependent bitmap
    int width, height;
    WORD dib_bits;        // bits per pixel of the DIB
    // Bytes in one row after padding to a multiple of four, so biSizeImage is expected to be
    // row_bytes times height.
    DWORD row_bytes;
    WORD colors;          // colour-table entries, unless the platform sets biClrUsed
};

TEST(PackedDib, BitmapsOfEveryDepthGiveTheirHeaderTableAndPaddedRows) {
    // Each row is padded to a 4-byte boundary: a 5-pixel 24-bit row is 15 bytes and becomes 16,
    // and a 1-bit row of 8 pixels is 1 byte and becomes 4.
    const DepthCase cases[] = {
        {1, 33, 3, 1, 8, 2},      // 33 bits round up to 64
        {1, 8, 2, 1, 4, 2},
        {4, 9, 2, 4, 8, 16},      // 36 bits round up to 64
        {8, 5, 4, 8, 8, 256},
        {16, 7, 3, 24, 24, 0},    // deeper bitmaps all give 24-bit DIBs
        {24, 5, 2, 24, 16, 0},    // 120 bits round up to 128
        {32, 5, 6, 24, 16, 0},
        {32, 640, 480, 24, 1920, 0},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bits << " bits, " << c.width << " x " << c.height);
        HBITMAP bitmap = CreateBitmap(c.width, c.height, 1, c.bits, nullptr);
        ASSERT_NE(bitmap, nullptr);
        HGLOBAL block = bitmap_to_packed_dib(bitmap, nullptr);
        // The bitmap is deleted before the block is read, so every check below reads only the
        // block's own bytes.
        DeleteObject(bitmap);
        ASSERT_NE(block, nullptr);
        {
            LockedDib dib(block);
            const BITMAPINFOHEADER& header = dib.header();
            EXPECT_EQ(header.biSize, 40u);
            EXPECT_EQ(header.biWidth, c.width);
            EXPECT_EQ(header.biHeight, c.height);
            EXPECT_EQ(header.biPlanes, 1);
            EXPECT_EQ(header.biBitCount, c.dib_bits);
            EXPECT_EQ(header.biCompression, DWORD{BI_RGB});
            EXPECT_EQ(header.biSizeImage, c.row_bytes * c.height);
            // A nonzero biClrUsed replaces the default table size expected for that depth.
            const WORD colors = header.biClrUsed ? static_cast<WORD>(header.biClrUsed) : c.colors;
            EXPECT_EQ(dib_color_count(&header), colors);
            EXPECT_EQ(dib_palette_bytes(&header), colors * 4);
            // GlobalSize may exceed the requested size, so the block only has to be at least
            // header plus table plus pixels.
            EXPECT_GE(GlobalSize(block), 40 + colors * 4u + header.biSizeImage);
        }
        free_packed_dib(block);
    }
}

TEST(PackedDib, RowsAreStoredBottomUpInBlueGreenRedOrder) {
    // A 5 x 3 screen bitmap with one coloured pixel in each corner row.
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 5, 3);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ kept = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 5, 3, BLACKNESS);
    SetPixel(dc, 0, 0, RGB(10, 20, 30));
    SetPixel(dc, 4, 2, RGB(200, 100, 50));
    SelectObject(dc, kept);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    HGLOBAL block = bitmap_to_packed_dib(bitmap, nullptr);
    DeleteObject(bitmap);
    ASSERT_NE(block, nullptr);
    {
        LockedDib dib(block);
        ASSERT_EQ(dib.header().biBitCount, 24);
        const unsigned char* rows = dib.pixels();
        // For a 3-row DIB stored bottom-up, row index 2 holds y = 0 and row index 0 holds y = 2.
        const int row = 16;  // 15 bytes padded to 16
        // The top row (y = 0) is the last one in the block.
        const unsigned char top_left[] = {30, 20, 10};
        // RGB(10, 20, 30) is stored as blue, green, red: 30, 20, 10.
        EXPECT_EQ(std::memcmp(rows + 2 * row, top_left, 3), 0);
        const unsigned char bottom_right[] = {50, 100, 200};
        // Pixel (4, 2) is in the first stored row, at x times 3 bytes, which is offset 12.
        EXPECT_EQ(std::memcmp(rows + 4 * 3, bottom_right, 3), 0);
        // The other four pixels of that row were cleared by BLACKNESS, so all their bytes are
        // zero.
        for (int x = 0; x < 4; ++x) EXPECT_EQ(rows[x * 3] | rows[x * 3 + 1] | rows[x * 3 + 2], 0);
    }
    free_packed_dib(block);
}

TEST(PackedDib, WhatIsNoBitmapGivesNoBlock) {
    EXPECT_EQ(bitmap_to_packed_dib(nullptr, nullptr), nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // A valid GDI handle that is not a bitmap must also yield no block.
    EXPECT_EQ(bitmap_to_packed_dib(reinterpret_cast<HBITMAP>(brush), nullptr), nullptr);
    DeleteObject(brush);
}

struct HeaderCase {
    DWORD size;        // 40: BITMAPINFOHEADER; 12: BITMAPCOREHEADER
    WORD bits;
    DWORD colors_used;
    WORD colors;
    WORD palette_bytes;
};

TEST(PackedDib, HeaderQueriesReadInfoAndCoreHeaders) {
    const HeaderCase cases[] = {
        {40, 1, 0, 2, 8},     {40, 4, 0, 16, 64},    {40, 8, 0, 256, 1024},
        {40, 16, 0, 0, 0},    {40, 24, 0, 0, 0},     {40, 32, 0, 0, 0},
        {40, 8, 12, 12, 48},  {40, 24, 300, 300, 1200},  // biClrUsed wins
        {12, 1, 0, 2, 6},     {12, 4, 0, 16, 48},    {12, 8, 0, 256, 768},
        {12, 24, 0, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << "-byte header, " << c.bits << " bits, "
                                          << c.colors_used << " used");
        // Field offsets: in a 40-byte header biBitCount is at 14 and biClrUsed at 32. In a 12-byte
        // core header bcBitCount is at 10.
        unsigned char header[40] = {};
        std::memcpy(header, &c.size, 4);
        if (c.size == 40) {
            std::memcpy(header + 14, &c.bits, 2);
            std::memcpy(header + 32, &c.colors_used, 4);
        } else {
            std::memcpy(header + 10, &c.bits, 2);
            // Bytes past a core header are not read as biClrUsed.
            const DWORD stray = 99;
            std::memcpy(header + 32, &stray, 4);
        }
        EXPECT_EQ(dib_color_count(header), c.colors);
        EXPECT_EQ(dib_palette_bytes(header), c.palette_bytes);
    }
}

}  // namespace
