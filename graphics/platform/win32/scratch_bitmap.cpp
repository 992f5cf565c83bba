/*
 * Keeps one reusable 32-bit top-down DIB section selected into a memory DC and grows it only when
 * a request exceeds its size. release_scratch selects the DC's first bitmap back, deletes both
 * objects and resets the record to empty.
 */
#include "platform/win32/scratch_bitmap.h"

#include <algorithm>

bool reserve_scratch(ScratchBitmap& scratch, int cx, int cy) {
    if (scratch.dc && cx <= scratch.width && cy <= scratch.height) return true;
    // Each dimension takes the larger of the old and requested sizes, so a 100x40 buffer asked for
    // 60x80 becomes 100x80 and never shrinks.
    const int width = std::max(cx, scratch.width);
    const int height = std::max(cy, scratch.height);
    release_scratch(scratch);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    scratch.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    scratch.dc = scratch.bitmap ? CreateCompatibleDC(nullptr) : nullptr;
    if (!scratch.dc) {
        release_scratch(scratch);
        return false;
    }
    // The DC's first bitmap is kept so that release_scratch can select it back before DeleteDC.
    scratch.kept_bitmap = SelectObject(scratch.dc, scratch.bitmap);
    scratch.bits = static_cast<unsigned char*>(bits);
    scratch.width = width;
    scratch.height = height;
    return true;
}

void release_scratch(ScratchBitmap& scratch) {
    if (scratch.dc) {
        if (scratch.kept_bitmap) SelectObject(scratch.dc, scratch.kept_bitmap);
        DeleteDC(scratch.dc);
    }
    if (scratch.bitmap) DeleteObject(scratch.bitmap);
    scratch = ScratchBitmap{};
}
