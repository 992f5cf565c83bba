// The bitmap through which a page's pixels reach an image: a 32-bit top-down
// DIB section in a memory DC, kept by the window and grown as needed, so that
// getting an image makes no GDI object per call. (Putting one needs none: GDI
// reads the image's memory in place.) Used only under the window's page lock.
#ifndef GRAPHICS_PLATFORM_WIN32_SCRATCH_BITMAP_H
#define GRAPHICS_PLATFORM_WIN32_SCRATCH_BITMAP_H

#include <windows.h>

struct ScratchBitmap {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ kept_bitmap = nullptr;
    unsigned char* bits = nullptr;  // rows of width x 4 bytes, top row first
    int width = 0;
    int height = 0;
};

// Makes `scratch` at least cx x cy pixels (keeping it when it is); false
// when it cannot be made, and `scratch` is then empty.
bool reserve_scratch(ScratchBitmap& scratch, int cx, int cy);

// Deletes the bitmap and its DC.
void release_scratch(ScratchBitmap& scratch);

#endif
