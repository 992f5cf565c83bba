#include "core/pages.h"

#include <algorithm>

#include "core/drawing_step.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/refresh.h"
#include "graphics.h"
#include "core/backend.h"

bool is_page_number(int page) { return page >= 0 && page < page_count; }

Box area_on_page(int left, int top, int right, int bottom, int width, int height) {
    const Box ordered = ordered_box(Box{left, top, right, bottom});
    return Box{(std::max)(ordered.left, 0), (std::max)(ordered.top, 0),
               (std::min)(ordered.right, width), (std::min)(ordered.bottom, height)};
}

namespace {

// Shows the visual page now; a timed-out wait for the pages is recorded.
void show_visual_page(WindowState& state) {
    finish_step(state, platform_show_visual_page(state));
}

// Fills `area` of the active page (null: all of it) with the background
// colour and puts the drawing position back at the viewport origin.
void clear_area(WindowState& state, const Box* area) {
    state.position_x = 0;
    state.position_y = 0;
    ++state.stamps.viewport;  // each page takes the position when next drawn on
    if (!area) {
        finish_step_whole(state, platform_clear_page(state, nullptr));
        return;
    }
    // The refresh takes viewport coordinates: the area less the origin.
    const Box touched{area->left - state.viewport_left, area->top - state.viewport_top,
                      area->right - state.viewport_left, area->bottom - state.viewport_top};
    finish_step(state, platform_clear_page(state, area), touched);
}

}  // namespace

void set_active_page(int page) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!is_page_number(page)) {
        record_error(state, error_code::bad_page);
        return;
    }
    state.active_page = page;
}

void set_visual_page(int page) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!is_page_number(page)) {
        record_error(state, error_code::bad_page);
        return;
    }
    state.visual_page = page;
    show_visual_page(state);
}

int get_active_page() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->active_page.load();
}

int get_visual_page() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->visual_page.load();
}

void clear_page() {
    const LibraryGuard guard;
    clear_area(*current_window_state(nullptr), nullptr);
}

void clear_viewport() {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const Box area = area_on_page(state.viewport_left, state.viewport_top, state.viewport_right,
                                  state.viewport_bottom, state.width, state.height);
    if (area.right <= area.left || area.bottom <= area.top) {
        state.position_x = 0;
        state.position_y = 0;
        ++state.stamps.viewport;
        return;
    }
    clear_area(state, &area);
}

int get_window_width() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->width;
}

int get_window_height() {
    const LibraryGuard guard;
    return current_window_state(nullptr)->height;
}

void set_auto_refresh(bool on) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const bool was = state.auto_refresh;
    state.auto_refresh = on;
    // What was drawn on the shown page while it was off reaches the screen.
    if (on && !was) show_visual_page(state);
}

void refresh_window() {
    const LibraryGuard guard;
    show_visual_page(*current_window_state(nullptr));
}
