/*
 * Copies a page rectangle into a new compatible bitmap selected into a memory DC, and undoes that
 * copy. copy_window_page picks the active or visual page under the page lock, copy_page_area makes
 * the copy, and release_page_copy deletes whatever part was made.
 */
#include "backends/win32/page_copy.h"

#include "backends/win32/platform_window.h"

PageCopy copy_page_area(HDC page, const PageArea& area) {
    PageCopy copy;
    copy.cx = area.cx;
    copy.cy = area.cy;
    copy.dc = CreateCompatibleDC(page);
    copy.bitmap = copy.dc ? CreateCompatibleBitmap(page, area.cx, area.cy) : nullptr;
    // Any failed step goes through release_page_copy, which resets the copy so that callers see a
    // null dc.
    if (!copy.bitmap) {
        release_page_copy(copy);
        return copy;
    }
    copy.kept_bitmap = SelectObject(copy.dc, copy.bitmap);
    // The page's viewport origin may have been moved: BitBlt reads the source
    // at logical coordinates, so turn the page position into one.
    POINT source{area.left, area.top};
    DPtoLP(page, &source, 1);
    if (!BitBlt(copy.dc, 0, 0, area.cx, area.cy, page, source.x, source.y, SRCCOPY))
        release_page_copy(copy);
    return copy;
}

PageCopy copy_window_page(WindowState& state, const PageArea& area, bool use_active_page) {
    WindowPlatform& platform = platform_of(state);
    const PageGuard guard(platform.page_lock);
    // A timed-out wait touches no page.
    if (!guard.held()) return PageCopy{};
    HDC page = platform.page_dc[use_active_page ? state.active_page.load()
                                                : state.visual_page.load()];
    if (!page) return PageCopy{};
    return copy_page_area(page, area);
}

void release_page_copy(PageCopy& copy) {
    const DWORD reason = GetLastError();  // the caller may still report it
    if (copy.dc) {
        if (copy.kept_bitmap) SelectObject(copy.dc, copy.kept_bitmap);
        DeleteDC(copy.dc);
    }
    if (copy.bitmap) DeleteObject(copy.bitmap);
    // A released copy is empty again, so releasing it twice does nothing.
    copy = PageCopy{};
    SetLastError(reason);
}
