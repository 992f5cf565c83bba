// All of the library's process-wide state, in one place.
#ifndef GRAPHICS_CORE_LIBRARY_STATE_H
#define GRAPHICS_CORE_LIBRARY_STATE_H

#include <vector>

#include "core/window_state.h"

constexpr int no_current_window = -3;

struct LibraryState {
    // Registry of windows, used by the caller's thread only. The index is the
    // window number; numbers are never reused. A closed window's slots are
    // null. The records belong to their window threads.
    std::vector<HWND> window_handles;
    std::vector<WindowState*> window_records;
    int window_count = 0;                   // windows ever opened
    int current_window = no_current_window; // the last one opened, while open

    // The 16 palette colours shared by all windows: zeros until the first
    // window's reset, the standard colours after every reset.
    Rgb palette[16] = {};

    // The platform keeps its own process-wide data (module handle, print
    // dialog record) in platform_globals; see platform/win32/platform_globals.h.
};

extern LibraryState library;

// The record of `window`, or, for a null handle, the current window's record.
// With no current window it shows the error box and ends the process.
WindowState* current_window_state(HWND window);

// The current window's record, or null when there is no current window.
WindowState* current_window_if_any();

#endif
