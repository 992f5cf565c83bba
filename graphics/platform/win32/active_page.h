// The active page of a window, held for one drawing call.
#ifndef GRAPHICS_PLATFORM_WIN32_ACTIVE_PAGE_H
#define GRAPHICS_PLATFORM_WIN32_ACTIVE_PAGE_H

#include <windows.h>

#include "platform/win32/drawing_objects.h"
#include "platform/win32/platform_window.h"

// Takes the page lock (bounded wait) and brings the active page up to the
// record's drawing state. The active page is read after the wait, so a page
// made active meanwhile is the one drawn on. When held() is false the wait
// timed out and nothing may be drawn; dc() is null then, and also once the
// pages are gone.
class ActivePage {
public:
    explicit ActivePage(WindowState& state)
        : guard_(platform_of(state).page_lock),
          dc_(guard_.held() ? bring_page_up_to_date(state, state.active_page.load()) : nullptr) {}
    bool held() const { return guard_.held(); }
    HDC dc() const { return dc_; }

    // Gives the page up before the end of the scope.
    void release() {
        guard_.release();
        dc_ = nullptr;
    }

private:
    PageGuard guard_;
    HDC dc_;
};

#endif
