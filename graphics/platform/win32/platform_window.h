// The platform's part of a window: its pages and their lock, the drawing
// objects made from the record's state, the repaint queue and the input
// records. Made and released by the window thread.
#ifndef GRAPHICS_PLATFORM_WIN32_PLATFORM_WINDOW_H
#define GRAPHICS_PLATFORM_WIN32_PLATFORM_WINDOW_H

#include <windows.h>

#include "core/window_state.h"
#include "platform/win32/key_queue.h"
#include "platform/win32/mouse_events.h"
#include "platform/win32/page_lock.h"
#include "platform/win32/scratch_bitmap.h"
#include "platform/win32/screen_refresh.h"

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
    PageApplied applied[page_count];
    DrawingObjects objects;
    ScratchBitmap scratch;  // image pixels on their way to and from the pages

    // ---- Screen refresh ----------------------------------------------------
    PendingRepaint pending_repaint;

    // ---- Keyboard: guarded by key_lock; key_event is set when bytes arrive --
    KeyQueue key_queue;
    CRITICAL_SECTION key_lock;
    HANDLE key_event = nullptr;

    // ---- Mouse: written by the window thread; mouse_lock guards the queues,
    // keep flags and handlers for other readers ----------------------------
    MouseEventQueue mouse_queues[mouse_kind_count];
    bool mouse_keep[mouse_kind_count] = {};
    MouseHandler mouse_handlers[mouse_kind_count] = {};
    CRITICAL_SECTION mouse_lock;

    HANDLE ready_event = nullptr;  // set by the window thread once the window is shown
    DWORD thread_id = 0;
};

// The platform part of a record.
inline WindowPlatform& platform_of(WindowState& state) { return *state.platform; }

#endif
