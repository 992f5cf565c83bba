/*
 * Turns the window's text justification and direction into SetTextAlign flags and applies them
 * only when draw_text_at finds text_align_dirty set. After that it writes the string to the active
 * page and queues a repaint.
 */
#include "text/text_output.h"

#include <cstring>

#include "graphics.h"
#include "window/window_state.h"

const UINT horizontal_align_flags[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
const UINT vertical_align_flags[3] = {TA_BOTTOM, TA_BASELINE, TA_TOP};

UINT text_alignment_flags(int horizontal, int vertical, int direction) {
    // Any nonzero direction swaps the tables: justification (1, 2) gives TA_BASELINE | TA_RIGHT.
    if (direction == 0) return horizontal_align_flags[horizontal] | vertical_align_flags[vertical];
    return vertical_align_flags[horizontal] | horizontal_align_flags[vertical];
}

void apply_text_alignment(WindowState& state) {
    const UINT flags =
        text_alignment_flags(state.text_horizontal, state.text_vertical, state.text_direction);
    for (HDC page : state.page_dc) SetTextAlign(page, flags);
}

void draw_text_at(int x, int y, const char* text) {
    HDC page = lock_active_page(nullptr);
    WindowState& state = *current_window_state(nullptr);
    if (state.text_align_dirty) {
        state.text_align_dirty = 0;
        apply_text_alignment(state);
    }
    // A null text still releases the lock and refreshes.
    if (text) TextOutA(page, x, y, text, static_cast<int>(std::strlen(text)));
    unlock_active_page(nullptr);
    // The refresh comes after unlocking; its null rectangle queues the whole client area when the
    // active page is the one shown.
    refresh_region(nullptr);
}
