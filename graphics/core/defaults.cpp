/*
 * Two steps of starting a window: resetting its drawing state field by field, then painting the
 * active page black with the ordinary drawing calls.
 */
#include "core/defaults.h"

#include "core/colors.h"
#include "core/library_state.h"
#include "graphics.h"

void reset_graphics_state() {
    WindowState& state = *current_window_state(nullptr);
    set_viewport(0, 0, state.width, state.height, 0);
    state.mouse_position = 0;
    state.auto_refresh = true;
    // The palette is filled before any colour is resolved, so background 0 and colour 15 come from
    // the standard colours.
    fill_palette();
    set_background_color(0);
    state.draw_color = 15;
    state.fill_style = 1;
    state.fill_color = 15;
    state.fill_rgb = resolve_color(15);
    // The pages go back to the platform's stock white pen and brush; the
    // line pattern is kept.
    state.stock_pen = true;
    state.stock_brush = true;
    ++state.stamps.pen;
    ++state.stamps.brush;
    state.draw_rgb = resolve_color(15);
    ++state.stamps.text_color;
    state.draw_operation = DrawOperation::copy;
    ++state.stamps.operation;

    state.text_vertical = 2;
    state.text_align_dirty = true;
    state.text_horizontal = 0;
    state.text_justify_chosen = false;
    state.text_opaque = true;
    state.text_smoothing = 0;
    state.font = 0;
    state.text_direction = 0;
    state.char_size = 1;
    state.user_char_mult_x = state.user_char_div_x = 1;
    state.user_char_mult_y = state.user_char_div_y = 1;
    state.error_code = 0;
    state.line_style = 0;
    state.line_thickness = 1;
    // With double buffering, drawing goes to page 1 while page 0 is shown.
    state.active_page = state.double_buffer ? 1 : 0;
    state.visual_page = 0;
}

void apply_start_state() {
    const WindowState& state = *current_window_state(nullptr);
    reset_graphics_state();
    // A solid black fill over the whole area clears the page; the white drawing colour and fill
    // are set only afterwards.
    set_draw_color(0);
    set_fill_style(1, 0);
    fill_bar(0, 0, state.width - 1, state.height - 1);
    set_draw_color(15);
    set_fill_style(1, 15);
}
