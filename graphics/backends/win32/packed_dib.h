// Conversion of a device-dependent bitmap into a packed DIB: one movable
// global memory block holding a BITMAPINFOHEADER, the colour table and the
// bottom-up pixel rows, laid out as they follow the file header of a BMP file.
#ifndef GRAPHICS_BACKENDS_WIN32_PACKED_DIB_H
#define GRAPHICS_BACKENDS_WIN32_PACKED_DIB_H

#include <windows.h>

// The bitmap as a packed DIB, with colours as `palette` maps them (null: the
// stock default palette); null when the bitmap cannot be converted. The
// caller owns the block and releases it with free_packed_dib.
HGLOBAL bitmap_to_packed_dib(HBITMAP bitmap, HPALETTE palette);

void free_packed_dib(HGLOBAL block);

#endif
