// All of the library's process-wide state, in one place.
#ifndef GRAPHICS_CORE_LIBRARY_STATE_H
#define GRAPHICS_CORE_LIBRARY_STATE_H

#include <vector>

#include "core/frame_clock.h"
#include "core/window_state.h"

constexpr int no_current_window = -3;

struct LibraryState {
    // Registry of windows, read and written only under the library lock
    // (core/library_lock.h), from any thread. The index is the window
    // number; numbers are never reused. A closed window's slots are
    // null. The registry holds each open window's record (as do its window
    // thread and any waiting read_key); close_window lets its hold go.
    std::vector<NativeWindow> window_handles;
    std::vector<WindowState*> window_records;
    int window_count = 0;                   // windows ever opened
    int current_window = no_current_window; // the last one opened, while open
    // Calls of open_window and close_window waiting without the library lock
    // for a window thread to start or end (core/windows.cpp).
    int windows_changing = 0;

    // The 16 palette colours shared by all windows: zeros until the first
    // window's reset, the standard colours after every reset.
    Rgb palette[16] = {};

    // The schedule of wait_for_frame, used under the library lock.
    FrameClock frame_clock;

    // The platform keeps its own process-wide data (module handle, print
    // dialog record) in platform_globals; see backends/win32/platform_globals.h.
};

extern LibraryState library;

// These three read the registry: call them under the library lock.

// The record of `window`, or, for a null handle, the current window's record.
// With no current window it shows the error box and ends the process; a
// handle that is not an open window of this library gives null.
WindowState* current_window_state(const void* window);

// The record of an open window of this library by its handle, found in the
// registry (never through the handle's own data); null for any other handle.
WindowState* registered_window_state(const void* window);

// The current window's record, or null when there is none (nothing shown).
WindowState* current_window_or_null();

#endif
