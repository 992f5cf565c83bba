#include "core/text_smoothing.h"

#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

bool text_is_crisp(const WindowState& state) {
    if (state.text_smoothing == GRAPHICS_TEXT_SMOOTHING_DEFAULT) return state.font == 0;
    return state.text_smoothing == GRAPHICS_TEXT_CRISP;
}

void set_text_smoothing(int smoothing) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (smoothing < GRAPHICS_TEXT_SMOOTHING_DEFAULT || smoothing > GRAPHICS_TEXT_SMOOTH) {
        record_error(state, error_code::bad_argument);
        return;
    }
    state.text_smoothing = smoothing;
    // The font is made again (or taken from the cache) with its new quality.
    ++state.stamps.font;
}
