#include "core/text.h"

#include "core/errors.h"
#include "core/library_state.h"
#include "core/refresh.h"
#include "graphics.h"
#include "platform/platform.h"

const unsigned horizontal_align_flags[3] = {align_left, align_center, align_right};
const unsigned vertical_align_flags[3] = {align_bottom, align_baseline, align_top};

unsigned text_alignment_flags(int horizontal, int vertical, int direction) {
    if (direction == 0) return horizontal_align_flags[horizontal] | vertical_align_flags[vertical];
    return vertical_align_flags[horizontal] | horizontal_align_flags[vertical];
}

void draw_text_at(int x, int y, const char* text) {
    WindowState& state = *current_window_state(nullptr);
    // Deliberate: the justification is fixed at the first text output after
    // the window opens (or is reset), with the direction of that moment; a
    // direction set later turns the text but keeps these flags.
    if (state.text_align_dirty) {
        state.text_align_dirty = 0;
        state.text_align_flags = text_alignment_flags(state.text_horizontal,
                                                      state.text_vertical, state.text_direction);
        ++state.stamps.align;
    }
    if (!platform_draw_text(state, x, y, text)) {
        record_error(state, error_code::page_lock_timed_out);
        return;
    }
    // The text's extent is not measured: the whole shown page is repainted.
    refresh_region(state, nullptr);
}
