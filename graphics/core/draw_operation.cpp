/*
 * Sets and reads the current window's draw operation, mapping the public IMAGE_ numbers onto
 * DrawOperation by their offset from IMAGE_COPY.
 */
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "graphics.h"

void set_draw_operation(int operation) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // An out-of-range number records the argument error and keeps the old operation.
    if (operation < IMAGE_COPY || operation > IMAGE_NOT) {
        record_error(state, error_code::bad_argument);
        return;
    }
    // The IMAGE_ values and DrawOperation run in the same order.
    state.draw_operation = static_cast<DrawOperation>(operation - IMAGE_COPY);
    ++state.stamps.operation;
}

int get_draw_operation(void) {
    const LibraryGuard guard;
    const WindowState& state = *current_window_state(nullptr);
    return IMAGE_COPY + static_cast<int>(state.draw_operation);
}
