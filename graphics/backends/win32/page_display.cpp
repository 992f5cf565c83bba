// Clearing the active page and showing the visual page, on the caller's
// thread.
#include "core/backend.h"
#include "backends/win32/active_page.h"
#include "backends/win32/page_display.h"

bool win32_show_visual_page(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    // The client area's DC is had before the page lock: nothing waits for
    // the window thread while the pages are held.
    if (!platform.shown_page_dc) platform.shown_page_dc = GetDC(window_handle(state));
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
    if (platform.shown_page_dc) ReleaseDC(window_handle(state), platform.shown_page_dc);
    platform.shown_page_dc = nullptr;
}
