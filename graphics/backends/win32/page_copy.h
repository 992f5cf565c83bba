// The copy of a page rectangle that saving and printing work from.
#ifndef GRAPHICS_BACKENDS_WIN32_PAGE_COPY_H
#define GRAPHICS_BACKENDS_WIN32_PAGE_COPY_H

#include <windows.h>

#include "core/page_area.h"
#include "core/window_state.h"

// A memory DC holding a bitmap with a copy of a page area.
struct PageCopy {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ kept_bitmap = nullptr;
    int cx = 0;
    int cy = 0;
};

// Copies `area` of `page` (in page pixels, whatever the page's viewport
// origin) into a new bitmap; an empty copy (null dc) when it cannot be made.
// The caller holds the page lock.
PageCopy copy_page_area(HDC page, const PageArea& area);

// Copies `area` of the window's active or visual page under the page lock,
// which is released as soon as the copy is taken. An empty copy when the
// pages are gone, the wait timed out or the copy could not be made.
PageCopy copy_window_page(WindowState& state, const PageArea& area, bool use_active_page);

// Deletes the copy's bitmap and memory DC.
void release_page_copy(PageCopy& copy);

#endif
