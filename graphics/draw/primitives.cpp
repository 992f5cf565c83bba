/*
 * Draws lines, rectangle outlines and filled bars on the current window's active page, each under
 * the page lock and followed by a refresh of the rectangle it touched. Also sets the viewport's
 * origin and clipping on every page.
 */
#include "draw/primitives.h"

#include <algorithm>

#include "draw/colors.h"
#include "graphics.h"
#include "window/window_state.h"

RECT line_refresh_rect(int x1, int y1, int x2, int y2) {
    // Right and bottom are exclusive, hence the +1: (5, 9) to (2, 3) gives {2, 3, 6, 10}.
    return RECT{(std::min)(x1, x2), (std::min)(y1, y2), (std::max)(x1, x2) + 1,
                (std::max)(y1, y2) + 1};
}

RECT box_refresh_rect(int left, int top, int right, int bottom) {
    return line_refresh_rect(left, top, right, bottom);
}

void draw_line(int x1, int y1, int x2, int y2) {
    current_window_state(nullptr);
    HDC page = lock_active_page(nullptr);
    POINT kept;
    // The page's current position is saved and then restored, so drawing a line leaves the drawing
    // position where it was.
    MoveToEx(page, x1, y1, &kept);
    LineTo(page, x2, y2);
    MoveToEx(page, kept.x, kept.y, nullptr);
    unlock_active_page(nullptr);
    RECT touched = line_refresh_rect(x1, y1, x2, y2);
    refresh_region(&touched);
}

void draw_rectangle(int left, int top, int right, int bottom) {
    current_window_state(nullptr);
    // The fifth corner repeats the first, which closes the outline.
    const POINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    HDC page = lock_active_page(nullptr);
    Polyline(page, corners, 5);
    unlock_active_page(nullptr);
    RECT touched = box_refresh_rect(left, top, right, bottom);
    refresh_region(&touched);
}

void fill_bar(int left, int top, int right, int bottom) {
    WindowState& state = *current_window_state(nullptr);
    HDC page = lock_active_page(nullptr);
    HBRUSH brush = static_cast<HBRUSH>(GetCurrentObject(page, OBJ_BRUSH));
    // A bitmap style's brush draws its 0-bits in the page's text colour, so the fill colour stands
    // in while FillRect runs and the drawing colour is restored afterwards.
    SetTextColor(page, resolve_color(state.fill_color));
    const RECT area{left, top, right, bottom};
    FillRect(page, &area, brush);
    SetTextColor(page, resolve_color(state.draw_color));
    unlock_active_page(nullptr);
    RECT touched = box_refresh_rect(left, top, right, bottom);
    refresh_region(&touched);
}

void set_viewport(int left, int top, int right, int bottom, int clip) {
    WindowState& state = *current_window_state(nullptr);
    HRGN region = clip ? CreateRectRgn(left, top, right, bottom) : nullptr;
    state.page_mutex.acquire(page_lock_timeout_ms);
    state.viewport_left = left;
    state.viewport_top = top;
    state.viewport_right = right;
    state.viewport_bottom = bottom;
    state.viewport_clip = clip;
    for (HDC page : state.page_dc) {
        SelectClipRgn(page, region);
        SetViewportOrgEx(page, left, top, nullptr);
        MoveToEx(page, 0, 0, nullptr);
    }
    state.page_mutex.release();
    if (region) DeleteObject(region);
}
