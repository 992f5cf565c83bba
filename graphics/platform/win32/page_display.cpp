// Clearing the active page and showing the visual page, on the caller's
// thread.
#include "platform/platform.h"
#include "platform/win32/active_page.h"

bool platform_clear_page(WindowState& state, const Box* area) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    // Device coordinates and no clipping for the fill; the page gets its
    // origin and clip region back afterwards.
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SelectClipRgn(dc, nullptr);
    const RECT rect = area ? RECT{area->left, area->top, area->right, area->bottom}
                           : RECT{0, 0, state.width, state.height};
    // An opaque empty text fills in the page's background colour, which the
    // page has been brought up to, without making a brush.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    RestoreDC(dc, saved);
    return true;
}

bool platform_show_visual_page(WindowState& state) {
    // The screen's DC is had before the page lock: nothing waits for the
    // window thread while the pages are held.
    HDC screen = GetDC(state.hwnd);
    if (!screen) return true;  // the window is gone: nothing to show
    WindowPlatform& platform = platform_of(state);
    bool held;
    {
        const PageGuard guard(platform.page_lock);
        held = guard.held();
        HDC page = held ? platform.page_dc[state.visual_page.load()] : nullptr;
        if (page) {
            // A page's source coordinates are logical: the viewport origin
            // moves them.
            POINT source{0, 0};
            DPtoLP(page, &source, 1);
            BitBlt(screen, 0, 0, state.width, state.height, page, source.x, source.y, SRCCOPY);
            GdiFlush();
        }
    }
    ReleaseDC(state.hwnd, screen);
    return held;
}
