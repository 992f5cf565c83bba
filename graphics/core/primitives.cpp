/*
 * Public calls that draw a line, fill a bar and set the viewport; each holds a LibraryGuard for
 * its whole run and acts on the current window's state.
 */
#include "core/primitives.h"

#include "core/drawing_step.h"
#include "core/geometry.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/lines.h"
#include "graphics.h"
#include "core/backend.h"

void draw_line(int x1, int y1, int x2, int y2) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    finish_step(state, draw_line_on_page(state, x1, y1, x2, y2));
}

void fill_bar(int left, int top, int right, int bottom) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Corners in either order fill min..max-1; only the part on the page is
    // handed on, so coordinates far beyond it cost nothing and overflow
    // nothing.
    const Bounds bar = bounds_of(left, top, right, bottom);
    if (bar.left == bar.right || bar.top == bar.bottom) return;
    // touched_area takes inclusive corners, hence right - 1 and bottom - 1: corners (10, 5) and
    // (3, 8) give a bar of columns 3..9 and rows 5..7.
    const Box on_page =
        touched_area(state, Bounds{bar.left, bar.top, bar.right - 1, bar.bottom - 1}, 0);
    // A box with no width is taken as nothing of the bar lying on the page.
    if (on_page.left == on_page.right) return;
    finish_step(state, platform_fill_bar(state, on_page), on_page);
}

void set_viewport(int left, int top, int right, int bottom, int clip) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    state.viewport_left = left;
    state.viewport_top = top;
    state.viewport_right = right;
    state.viewport_bottom = bottom;
    state.viewport_clip = clip != 0;
    // The current position goes back to the new viewport's origin.
    state.position_x = 0;
    state.position_y = 0;
    // Advanced on every viewport change, so a stamp read earlier differs from the current one.
    ++state.stamps.viewport;
}
