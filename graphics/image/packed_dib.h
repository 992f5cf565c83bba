// Conversion of a device-dependent bitmap into a packed DIB: one movable
// global memory block holding a BITMAPINFOHEADER, the colour table and the
// bottom-up pixel rows, laid out as they follow the file header of a BMP file.
#ifndef GRAPHICS_IMAGE_PACKED_DIB_H
#define GRAPHICS_IMAGE_PACKED_DIB_H

#include <windows.h>

// Bits per pixel of the DIB made from a bitmap with planes x bits-per-pixel
// equal to `depth`: 1, 4, 8, or 24 for anything deeper.
WORD dib_bit_count_for(WORD depth);

// Bytes in one pixel row: bit_count x width bits rounded up to 32 bits.
DWORD dib_row_bytes(DWORD bit_count, DWORD width);

// Colour-table entries named by a BITMAPINFOHEADER (biSize 40) or by a
// 12-byte BITMAPCOREHEADER (any other size).
WORD dib_color_count(const void* header);

// Colour-table size in bytes: 4 per entry after a 40-byte header, else 3.
WORD dib_palette_bytes(const void* header);

// The bitmap as a packed DIB, with colours as `palette` maps them (null: the
// stock default palette); null when the bitmap cannot be converted. The
// caller owns the block and releases it with free_packed_dib.
HGLOBAL bitmap_to_packed_dib(HBITMAP bitmap, HPALETTE palette);

void free_packed_dib(HGLOBAL block);

#endif
