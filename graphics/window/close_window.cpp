/*
 * Closes a window by number: -1 means the current window and -2 means all windows. Closed or
 * out-of-range numbers are ignored.
 */
#include "graphics.h"
#include "window/window_state.h"

void close_window(int number) {
    if (number == -1) number = current_window;
    if (number == -2) {
        for (int i = 0; i < window_count; ++i) close_window(i);
        return;
    }
    if (number < 0 || number >= window_count || !window_handles[number]) return;
    SendMessageA(window_handles[number], WM_DESTROY, 0, 0);
    // The slot is nulled, never removed, so later windows get new numbers.
    window_handles[number] = nullptr;
    if (number == current_window) current_window = no_current_window;
}
