/*
 * Resolves colour numbers through the process-wide palette, and sets a window's background colour
 * on each of its pages while the page lock is held.
 */
#include "draw/colors.h"

#include "graphics.h"
#include "window/window_state.h"

const COLORREF standard_colors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF8080, 0x80FF80, 0xFFFF80, 0x8080FF, 0xFF80FF, 0x00FFFF, 0xFFFFFF,
};

COLORREF palette[16] = {};

COLORREF resolve_color(int color) {
    // Example: 3 gives palette[3]; -1 gives 0xFFFFFF and 0x1234567 gives 0x234567, because the
    // mask keeps the low 24 bits.
    if (color >= 0 && color <= 15) return palette[color];
    return static_cast<COLORREF>(color) & 0xFFFFFF;
}

void fill_palette() {
    for (int i = 0; i < 16; ++i) palette[i] = standard_colors[i];
}

void set_background_color(int color) {
    WindowState& state = *current_window_state(nullptr);
    state.background_color = color;
    const COLORREF resolved = resolve_color(color);
    state.page_mutex.acquire(page_lock_timeout_ms);
    for (HDC page : state.page_dc) SetBkColor(page, resolved);
    state.page_mutex.release();
}
