// Which window area a drawing call has touched, and when the screen may be
// refreshed from the pages again. Pure arithmetic, and the hand-over to the
// platform's repaint queue.
#ifndef GRAPHICS_CORE_REFRESH_H
#define GRAPHICS_CORE_REFRESH_H

#include "core/window_state.h"

// Milliseconds between two refreshes of a window's screen.
constexpr unsigned repaint_interval_ms = 5;

// Union of two rectangles whose corners may come in any order; the result is
// ordered (left <= right, top <= bottom).
Box ordered_union(const Box& a, const Box& b);

// `r` with its corners ordered.
Box ordered_box(const Box& r);

// Milliseconds, rounded up, until a refresh `elapsed_ms` after the last one
// may run: 0 once a frame of `interval_ms` has passed.
unsigned frame_wait_ms(double elapsed_ms, unsigned interval_ms);

// Converts `rect` (active page coordinates, right and bottom exclusive) in
// place to client coordinates and has it repainted when the active page is
// shown and the window refreshes by itself. A null rect stands for the whole
// client area. With automatic refresh off nothing is repainted: the program
// shows the page with refresh_window or a page flip.
void refresh_region(WindowState& state, Box* rect);

// refresh_region for an area in viewport coordinates that may be empty
// (left == right or top == bottom): an empty one repaints nothing.
void refresh_touched(WindowState& state, Box area);

#endif
