// Clearing the active page and showing the visual page, on the caller's
// thread.
#include "core/backend.h"
#include "backends/win32/active_page.h"
#include "backends/win32/page_display.h"

bool platform_clear_page(WindowState& state, const Box* area) {
    ActivePage page(state);
    if (!page.held()) return false;
    HDC dc = page.dc();
    if (!dc) return true;
    const RECT rect = area ? RECT{area->left, area->top, area->right, area->bottom}
                           : RECT{0, 0, state.width, state.height};
    // The DC's own brush, in the background colour: no brush is made.
    SetDCBrushColor(dc, state.background_rgb);
    HBRUSH background = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    const bool clipped = state.viewport_clip &&
                         (state.viewport_left > 0 || state.viewport_top > 0 ||
                          state.viewport_right < state.width || state.viewport_bottom < state.height);
    if (!clipped) {
        // The page's origin is the viewport's: the area in its coordinates.
        const RECT moved{rect.left - state.viewport_left, rect.top - state.viewport_top,
                         rect.right - state.viewport_left, rect.bottom - state.viewport_top};
        FillRect(dc, &moved, background);
        return true;
    }
    // Device coordinates and no clipping for the fill; the page gets its
    // origin and clip region back afterwards.
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SelectClipRgn(dc, nullptr);
    FillRect(dc, &rect, background);
    RestoreDC(dc, saved);
    return true;
}

bool platform_show_visual_page(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    // The client area's DC is had before the page lock: nothing waits for
    // the window thread while the pages are held.
    if (!platform.shown_page_dc) platform.shown_page_dc = GetDC(state.hwnd);
    HDC screen = platform.shown_page_dc;
    if (!screen) return true;  // the window is gone: nothing to show
    const PageGuard guard(platform.page_lock);
    if (!guard.held()) return false;
    if (HDC page = platform.page_dc[state.visual_page.load()]) {
        // A page's source coordinates are logical: the viewport origin
        // moves them.
        POINT source{0, 0};
        DPtoLP(page, &source, 1);
        BitBlt(screen, 0, 0, state.width, state.height, page, source.x, source.y, SRCCOPY);
        GdiFlush();
    }
    return true;
}

void release_shown_page_dc(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    if (platform.shown_page_dc) ReleaseDC(state.hwnd, platform.shown_page_dc);
    platform.shown_page_dc = nullptr;
}
