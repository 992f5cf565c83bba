/*
 * Clamps a requested rectangle into the page and copies that area into a bitmap held by a memory
 * DC. Saving and printing both work from this copy.
 */
#include "image/page_copy.h"

#include <algorithm>

namespace {

// Example: with size 640, -5 gives 0 and 700 gives 639.
int clamp_coordinate(int value, int size) { return (std::min)((std::max)(value, 0), size - 1); }

}  // namespace

PageArea clamp_to_page(int width, int height, int left, int top, int right, int bottom) {
    left = clamp_coordinate(left, width);
    right = clamp_coordinate(right, width);
    top = clamp_coordinate(top, height);
    bottom = clamp_coordinate(bottom, height);
    // Example: corners (10, 20) and (3, 5) give left 3, top 5, cx 8, cy 16; cx and cy are always
    // at least 1.
    return PageArea{(std::min)(left, right), (std::min)(top, bottom),
                    (std::max)(left, right) - (std::min)(left, right) + 1,
                    (std::max)(top, bottom) - (std::min)(top, bottom) + 1};
}

PageCopy copy_page_area(HDC page, const PageArea& area) {
    PageCopy copy;
    copy.cx = area.cx;
    copy.cy = area.cy;
    copy.dc = CreateCompatibleDC(page);
    // The bitmap is made compatible with the page DC, not the new memory DC, so it has the page's
    // colour depth rather than one bit.
    copy.bitmap = CreateCompatibleBitmap(page, area.cx, area.cy);
    copy.kept_bitmap = SelectObject(copy.dc, copy.bitmap);
    // The page's viewport origin may have been moved: BitBlt reads the source
    // at logical coordinates, so turn the page position into one.
    POINT source{area.left, area.top};
    DPtoLP(page, &source, 1);
    BitBlt(copy.dc, 0, 0, area.cx, area.cy, page, source.x, source.y, SRCCOPY);
    return copy;
}

void release_page_copy(PageCopy& copy) {
    if (copy.dc) {
        SelectObject(copy.dc, copy.kept_bitmap);
        DeleteDC(copy.dc);
    }
    if (copy.bitmap) DeleteObject(copy.bitmap);
    // Resetting the struct makes a second release, or the release of a copy never made, do
    // nothing.
    copy = PageCopy{};
}
