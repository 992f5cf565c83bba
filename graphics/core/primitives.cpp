#include "core/primitives.h"

#include <algorithm>

#include "core/errors.h"
#include "core/library_state.h"
#include "core/refresh.h"
#include "graphics.h"
#include "platform/platform.h"

Box line_refresh_rect(int x1, int y1, int x2, int y2) {
    return Box{(std::min)(x1, x2), (std::min)(y1, y2), (std::max)(x1, x2) + 1,
               (std::max)(y1, y2) + 1};
}

Box box_refresh_rect(int left, int top, int right, int bottom) {
    return line_refresh_rect(left, top, right, bottom);
}

void draw_line(int x1, int y1, int x2, int y2) {
    WindowState& state = *current_window_state(nullptr);
    if (!platform_draw_line(state, x1, y1, x2, y2)) {
        record_error(state, error_code::page_lock_timed_out);
        return;
    }
    Box touched = line_refresh_rect(x1, y1, x2, y2);
    refresh_region(state, &touched);
}

void draw_rectangle(int left, int top, int right, int bottom) {
    WindowState& state = *current_window_state(nullptr);
    const int corners[10] = {left, top, right, top, right, bottom, left, bottom, left, top};
    if (!platform_draw_polyline(state, corners, 5)) {
        record_error(state, error_code::page_lock_timed_out);
        return;
    }
    Box touched = box_refresh_rect(left, top, right, bottom);
    refresh_region(state, &touched);
}

void fill_bar(int left, int top, int right, int bottom) {
    WindowState& state = *current_window_state(nullptr);
    if (!platform_fill_bar(state, Box{left, top, right, bottom})) {
        record_error(state, error_code::page_lock_timed_out);
        return;
    }
    Box touched = box_refresh_rect(left, top, right, bottom);
    refresh_region(state, &touched);
}

void set_viewport(int left, int top, int right, int bottom, int clip) {
    WindowState& state = *current_window_state(nullptr);
    state.viewport_left = left;
    state.viewport_top = top;
    state.viewport_right = right;
    state.viewport_bottom = bottom;
    state.viewport_clip = clip;
    state.position_x = 0;
    state.position_y = 0;
    ++state.stamps.viewport;
}
