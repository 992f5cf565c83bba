// The active page of a window, held for one drawing call as a DC for GDI
// drawing. (Its memory is reached through the core's LockedPage.)
#ifndef GRAPHICS_BACKENDS_WIN32_ACTIVE_PAGE_H
#define GRAPHICS_BACKENDS_WIN32_ACTIVE_PAGE_H

#include <windows.h>

#include "backends/win32/drawing_objects.h"
#include "backends/win32/platform_window.h"

// Makes the calling thread apply its GDI calls at once instead of gathering
// them in a batch: pages are read in memory and by other threads (the
// painter) as soon as the lock is free, and a batch of another thread could
// not be flushed from there. Checked at every drawing call (reading the limit
// costs next to nothing), so a program that sets its own limit meanwhile is
// caught too.
inline void draw_without_gdi_batch() {
    if (GdiGetBatchLimit() != 1) GdiSetBatchLimit(1);
}

// Takes the page lock (bounded wait) and brings the active page up to the
// record's drawing state. The active page is read after the wait, so a page
// made active meanwhile is the one drawn on. When held() is false the wait
// timed out and nothing may be drawn; dc() is null then, and also once the
// pages are gone.
class ActivePage {
public:
    explicit ActivePage(WindowState& state)
        : guard_(platform_of(state).page_lock),
          dc_(guard_.held() ? bring_page_up_to_date(state, state.active_page.load()) : nullptr) {
        draw_without_gdi_batch();
    }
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
