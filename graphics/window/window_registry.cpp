#include <cstdlib>

#include "window/window_state.h"

std::vector<HWND> window_handles;
int window_count = 0;
int current_window = no_current_window;
HINSTANCE module_instance = nullptr;

namespace {

// The record of the last window looked up by number. A window keeps its record
// from the moment it is registered until it is closed, and numbers are never
// reused, so the pair stays right while the window's slot is not empty. Used,
// like the registry, by the caller's thread only.
int known_number = no_current_window;
WindowState* known_record = nullptr;

}  // namespace

WindowState* current_window_state(HWND window) {
    if (window)
        return reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const int n = current_window;
    if (n >= 0 && n < window_count && window_handles[n]) {
        if (n != known_number || !known_record) {
            known_record = reinterpret_cast<WindowState*>(
                GetWindowLongPtrA(window_handles[n], GWLP_USERDATA));
            known_number = n;
        }
        return known_record;
    }
    error_box("Drawing operation was attempted when there was no current window.");
    std::exit(0);
}

HDC lock_active_page(HWND window) {
    WindowState* state = current_window_state(window);
    state->page_mutex.acquire(page_lock_timeout_ms);  // goes on without it on time-out
    return state->page_dc[state->active_page.load()];
}

void unlock_active_page(HWND window) {
    current_window_state(window)->page_mutex.release();
}

void refresh_region(RECT* rect) {
    WindowState* state = current_window_state(nullptr);
    if (rect) {
        // The pages' only mapping is the viewport origin, which set_viewport
        // records as viewport_left/top: adding it is what LPtoDP would do.
        rect->left += state->viewport_left;
        rect->right += state->viewport_left;
        rect->top += state->viewport_top;
        rect->bottom += state->viewport_top;
    }
    if ((state->auto_refresh || !rect) &&
        state->visual_page.load() == state->active_page.load())
        queue_repaint(*state, rect);
}
