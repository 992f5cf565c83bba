// Showing pages from the caller's thread: what the window's closing needs.
#ifndef GRAPHICS_BACKENDS_WIN32_PAGE_DISPLAY_H
#define GRAPHICS_BACKENDS_WIN32_PAGE_DISPLAY_H

#include "core/window_state.h"

// Caller's thread: releases the client area's DC kept for showing pages.
void release_shown_page_dc(WindowState& state);

#endif
