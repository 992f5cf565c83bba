// The platform's part of a window: its pages and their lock, the drawing
// objects made from the record's state, the repaint queue and the input
// records. Made and released by the window thread.
#ifndef GRAPHICS_BACKENDS_WIN32_PLATFORM_WINDOW_H
#define GRAPHICS_BACKENDS_WIN32_PLATFORM_WINDOW_H

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "core/window_state.h"
#include "backends/win32/gdi_fonts.h"
#include "backends/win32/input_state.h"
#include "backends/win32/key_queue.h"
#include "backends/win32/mouse_events.h"
#include "backends/win32/page_lock.h"
#include "backends/win32/screen_refresh.h"
#include "backends/win32/window_handle.h"

// The pen, brush and font made from the record's drawing state, shared by the
// four pages. Each is made once per change of its state (when a page is
// first brought up to date after the change) and deleted once it is replaced
// and no page holds it any more, or when the window closes.
struct DrawingObjects {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    unsigned pen_stamp = 0;
    unsigned brush_stamp = 0;
    unsigned font_stamp = 0;
};

// Fonts made for text styles, kept so that a style used before selects its
// font again instead of making a new one. Bounded: when it is full, the
// least recently used font that no page holds is deleted for a new one. All
// are deleted when the window closes, with their measuring DCs (`dc`: null
// until text is first measured with the font, or when it could not be made;
// why text is measured there: docs/design.md, "Measuring text").
constexpr int font_cache_size = 16;
struct CachedFont {
    GdiFont request{};  // what the font was made from
    bool crisp = false;  // made without anti-aliasing
    HGDIOBJ font = nullptr;
    HDC dc = nullptr;
    HGDIOBJ dc_saved_bitmap = nullptr;  // the DC's own bitmap and font, put
    HGDIOBJ dc_saved_font = nullptr;    // back before it is deleted
    unsigned last_use = 0;
};
struct FontCache {
    CachedFont entries[font_cache_size];
    int count = 0;
    unsigned clock = 0;
};

// What a page last had applied: the record's stamps of that moment and the
// objects it holds (null: the page's own stock objects).
struct PageApplied {
    DrawingStamps stamps;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
};

struct WindowPlatform {
    WindowPlatform();
    ~WindowPlatform();
    WindowPlatform(const WindowPlatform&) = delete;
    WindowPlatform& operator=(const WindowPlatform&) = delete;

    // ---- Pages: guarded by page_lock --------------------------------------
    PageLock page_lock;
    HDC page_dc[page_count] = {};
    HBITMAP page_saved_bitmap[page_count] = {};
    // Each page is a 32-bit top-down DIB section: its pixels, rows of `width`
    // 0x00RRGGBB values, read and written in place (pixels, flood fill,
    // images) by the holder of page_lock. Page drawing is never left in a
    // GDI batch (see ActivePage), so the memory is complete whenever the lock
    // is free.
    std::uint32_t* page_bits[page_count] = {};
    PageApplied applied[page_count];
    DrawingObjects objects;
    FontCache fonts;

    // ---- Screen refresh ----------------------------------------------------
    PendingRepaint pending_repaint;
    // The client area's DC with which the caller's thread shows the visual
    // page (set_visual_page, refresh_window): got from GetDC at the first
    // showing and kept, since getting one is dear next to the copy (see
    // docs/performance.md); released by that thread in platform_close_window.
    HDC shown_page_dc = nullptr;

    // ---- Keys, buttons and wheel: written by the window thread (typed
    // keys and mouse events go to the record's queues, core/window_events.h)
    InputState input;

    HANDLE ready_event = nullptr;  // set by the window thread once the window is shown
    DWORD thread_id = 0;
    HANDLE thread = nullptr;       // the window thread; the registry's side closes it

    // ---- Lifetime ------------------------------------------------------------
    // The core counts the holds on the record (the registry's, the window
    // thread's, each waiting key read or event wait) and calls
    // win32_destroy_window_part when the last goes.
    // Set by the window thread once the window's resources are released.
    bool closed = false;
};

// The platform part of a record.
inline WindowPlatform& platform_of(WindowState& state) { return *state.platform; }

// Window thread: the record of one of its own windows by the window's data,
// null while the window is being made and once its loop has ended. Never
// used for a handle that a program passes in.
WindowState* platform_window_record(HWND window);

#endif
