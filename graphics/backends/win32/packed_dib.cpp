/*
 * Turns a device-dependent bitmap into a packed DIB in one movable global block, using two
 * GetDIBits passes against the screen DC. The first pass fills the header and colour table, which
 * gives the pixel size; the block is then grown and the second pass writes the rows. The chosen
 * palette is selected into the screen DC for both passes and put back on every exit, and every
 * failure frees the block and returns null.
 */
#include "backends/win32/packed_dib.h"

#include <cstring>

#include "core/bmp_format.h"

namespace {

constexpr DWORD info_header_size = 40;

// Restores the screen DC's palette and gives the DC back.
void release_screen_dc(HDC screen, HPALETTE kept_palette) {
    SelectPalette(screen, kept_palette, TRUE);
    RealizePalette(screen);
    ReleaseDC(nullptr, screen);
}

}  // namespace

HGLOBAL bitmap_to_packed_dib(HBITMAP bitmap, HPALETTE palette) {
    BITMAP described;
    // A failed or short GetObjectA leaves the bitmap's sides unknown, so no block is made.
    if (!bitmap || GetObjectA(bitmap, sizeof described, &described) != sizeof described)
        return nullptr;
    if (!palette) palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));

    BITMAPINFOHEADER header{};
    header.biSize = info_header_size;
    header.biWidth = described.bmWidth;
    header.biHeight = described.bmHeight;
    header.biPlanes = 1;
    // Planes times bits per pixel is the bitmap's whole depth (1 plane of 24 bits is 24);
    // dib_bit_count_for turns it into the DIB's bit count.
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
    std::memcpy(bytes, &header, sizeof header);
    // With null bits, GetDIBits only completes the header in the block, biSizeImage among it, and
    // writes the colour table after it.
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.biHeight), nullptr,
              static_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    std::memcpy(&header, bytes, sizeof header);
    GlobalUnlock(block);

    // biSizeImage may come back 0 for an uncompressed DIB; it is then the padded row size times
    // the height.
    if (header.biSizeImage == 0)
        header.biSizeImage = dib_row_bytes(header.biBitCount, static_cast<DWORD>(header.biWidth)) *
                             static_cast<DWORD>(header.biHeight);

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
    unsigned char* pixels =
        static_cast<unsigned char*>(bytes) + header.biSize + dib_palette_bytes(bytes);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.biHeight), pixels,
                               static_cast<BITMAPINFO*>(bytes), DIB_RGB_COLORS);
    GlobalUnlock(block);
    release_screen_dc(screen, kept_palette);
    // No rows copied means the conversion failed, so the caller never gets a block without pixels.
    if (rows == 0) {
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

void free_packed_dib(HGLOBAL block) { GlobalFree(block); }
