// The copy of a page rectangle that saving and printing work from.
#ifndef GRAPHICS_IMAGE_PAGE_COPY_H
#define GRAPHICS_IMAGE_PAGE_COPY_H

#include <windows.h>

#include "window/window_state.h"

// A rectangle of page pixels: top-left corner and size.
struct PageArea {
    int left;
    int top;
    int cx;
    int cy;
};

// The area of a width x height page that the corners (left, top) and
// (right, bottom), both included, name once each is clamped into the page.
// Corners given in either order name the same area.
PageArea clamp_to_page(int width, int height, int left, int top, int right, int bottom);

// A memory DC holding a bitmap with a copy of a page area.
struct PageCopy {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ kept_bitmap = nullptr;
    int cx = 0;
    int cy = 0;
};

// Copies `area` of `page` (in page pixels, whatever the page's viewport
// origin) into a new bitmap. The caller holds the page lock.
PageCopy copy_page_area(HDC page, const PageArea& area);

// Deletes the copy's bitmap and memory DC.
void release_page_copy(PageCopy& copy);

#endif
