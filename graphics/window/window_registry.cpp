#include <cstdlib>

#include "window/window_state.h"

std::vector<HWND> window_handles;
int window_count = 0;
int current_window = no_current_window;
HINSTANCE module_instance = nullptr;

WindowState* current_window_state(HWND window) {
    if (window)
        return reinterpret_cast<WindowState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const int n = current_window;
    if (n >= 0 && n < window_count && window_handles[n])
        return reinterpret_cast<WindowState*>(
            GetWindowLongPtrA(window_handles[n], GWLP_USERDATA));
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
