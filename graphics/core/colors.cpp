/*
 * Turns colour numbers into colour values through a 16-entry palette, and stores the drawing and
 * background colours in the current window's state, bumping its stamps so the change is seen.
 */
#include "core/colors.h"

#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

const Rgb standard_colors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF8080, 0x80FF80, 0xFFFF80, 0x8080FF, 0xFF80FF, 0x00FFFF, 0xFFFFFF,
};

// Only 0..15 go through the palette; 16 is taken as a value and gives 0x000010.
Rgb resolve_color(int color) {
    if (color >= 0 && color <= 15) return library.palette[color];
    return static_cast<Rgb>(color) & 0xFFFFFF;
}

void fill_palette() {
    for (int i = 0; i < 16; ++i) library.palette[i] = standard_colors[i];
}

void set_draw_color(int color) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    state.draw_color = color;
    state.draw_rgb = resolve_color(color);
    ++state.stamps.text_color;
    // The pen takes the new colour with the current line style.
    state.line_rgb = state.draw_rgb;
    // The pen is no longer the platform's stock pen.
    state.stock_pen = false;
    ++state.stamps.pen;
}

void set_background_color(int color) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    state.background_color = color;
    state.background_rgb = resolve_color(color);
    ++state.stamps.background;
}
