/*
 * Builds a packed DIB from a device-dependent bitmap and answers size questions about one.
 * bitmap_to_packed_dib selects the given palette into the screen DC and calls GetDIBits twice. The
 * first call has no pixel buffer, so the platform only completes the header and colour table. The
 * block is then grown to hold the pixel rows, and the second call fills them. The screen DC gets
 * its old palette back on every path out. The header readers take raw bytes, so they also work on
 * a locked block.
 */
#include "image/packed_dib.h"

#include <cstring>

namespace {

// Reading through memcpy lets any byte offset into a header be read without alignment or aliasing
// concerns.
DWORD read_u32(const void* bytes, std::size_t offset) {
    DWORD value;
    std::memcpy(&value, static_cast<const unsigned char*>(bytes) + offset, sizeof value);
    return value;
}

WORD read_u16(const void* bytes, std::size_t offset) {
    WORD value;
    std::memcpy(&value, static_cast<const unsigned char*>(bytes) + offset, sizeof value);
    return value;
}

constexpr DWORD info_header_size = 40;

// Restores the screen DC's palette and gives the DC back.
void release_screen_dc(HDC screen, HPALETTE kept_palette) {
    SelectPalette(screen, kept_palette, TRUE);
    RealizePalette(screen);
    ReleaseDC(nullptr, screen);
}

}  // namespace

// Example: a one-plane bitmap of depth 16 or 32 gives 24, and depth 2 gives 4.
WORD dib_bit_count_for(WORD depth) {
    if (depth <= 1) return 1;
    if (depth <= 4) return 4;
    if (depth <= 8) return 8;
    return 24;
}

// Example: 24 bits x 10 pixels is 240 bits; (240 + 31) / 32 is 8 words, times 4 is 32 bytes.
DWORD dib_row_bytes(DWORD bit_count, DWORD width) { return (bit_count * width + 31) / 32 * 4; }

// A non-zero biClrUsed decides the count; otherwise only 1, 4 and 8 bits per pixel have a table,
// and 16, 24 or 32 give 0 entries.
WORD dib_color_count(const void* header) {
    WORD bit_count;
    if (read_u32(header, 0) == info_header_size) {
        const DWORD used = read_u32(header, 32);  // biClrUsed
        if (used != 0) return static_cast<WORD>(used);
        bit_count = read_u16(header, 14);  // biBitCount
    } else {
        bit_count = read_u16(header, 10);  // bcBitCount
    }
    switch (bit_count) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Example: an 8-bit info header with biClrUsed 0 gives 256 x 4 = 1024 bytes.
WORD dib_palette_bytes(const void* header) {
    const DWORD entry = read_u32(header, 0) == info_header_size ? 4 : 3;
    return static_cast<WORD>(dib_color_count(header) * entry);
}

HGLOBAL bitmap_to_packed_dib(HBITMAP bitmap, HPALETTE palette) {
    BITMAP described;
    if (!bitmap || GetObjectA(bitmap, sizeof described, &described) != sizeof described)
        return nullptr;
    if (!palette) palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));

    BITMAPINFOHEADER header{};
    header.biSize = info_header_size;
    header.biWidth = described.bmWidth;
    header.biHeight = described.bmHeight;
    header.biPlanes = 1;
    // The planes are multiplied in so that a multi-plane bitmap is measured by its total depth.
    header.biBitCount =
        dib_bit_count_for(static_cast<WORD>(described.bmPlanes * described.bmBitsPixel));
    header.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HPALETTE kept_palette = SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);

    // The platform completes the header and the colour table first; only
    // then is the size of the pixel rows known.
    HGLOBAL block = GlobalAlloc(GHND, header.biSize + dib_palette_bytes(&header));
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block) GlobalFree(block);
        release_screen_dc(screen, kept_palette);
        return nullptr;
    }
    // GetDIBits with a null pixel buffer reads this header and fills in biSizeImage and the colour
    // table; the copy back below picks up what it completed.
    std::memcpy(bytes, &header, sizeof header);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.biHeight), nullptr,
              static_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    std::memcpy(&header, bytes, sizeof header);
    GlobalUnlock(block);

    // When biSizeImage is left at 0 it is computed from the rows: 24 bits, width 10 and height 5
    // give 32 x 5 = 160 bytes.
    if (header.biSizeImage == 0)
        header.biSizeImage = dib_row_bytes(header.biBitCount, static_cast<DWORD>(header.biWidth)) *
                             static_cast<DWORD>(header.biHeight);

    // Flags 0 keeps the header and colour table already in the block; when the resize fails the
    // old block is still valid, so it is freed here.
    HGLOBAL resized =
        GlobalReAlloc(block, header.biSize + dib_palette_bytes(&header) + header.biSizeImage, 0);
    if (!resized) {
        GlobalFree(block);
        release_screen_dc(screen, kept_palette);
        return nullptr;
    }
    block = resized;
    bytes = GlobalLock(block);
    if (!bytes) {
        GlobalFree(block);
        release_screen_dc(screen, kept_palette);
        return nullptr;
    }
    // The header in the block still has biSizeImage as the platform left it.
    std::memcpy(bytes, &header, sizeof header);
    // The pixel rows start after the header and the colour table, whose size is read from the
    // header now in the block.
    unsigned char* pixels =
        static_cast<unsigned char*>(bytes) + header.biSize + dib_palette_bytes(bytes);
    // The return value is the number of rows copied; 0 means the conversion failed and the block
    // is dropped.
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.biHeight), pixels,
                               static_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    GlobalUnlock(block);
    release_screen_dc(screen, kept_palette);
    if (rows == 0) {
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

void free_packed_dib(HGLOBAL block) { GlobalFree(block); }
