// The drawing position: where line_to draws from.
#include <cstdint>
#include <limits>

#include "core/drawing_step.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/lines.h"
#include "graphics.h"

namespace {

// A relative move's target, held at the ends of the int range.
int offset(int from, int by) {
    // The sum is taken in 64 bits so int cannot overflow: INT_MAX - 1 plus 5 gives INT_MAX.
    const std::int64_t to = static_cast<std::int64_t>(from) + by;
    if (to > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (to < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(to);
}

// A timed-out draw is recorded through finish_step, and no area is refreshed from here.
void line_from_position(WindowState& state, int x, int y) {
    // Nothing drawn: the position stays.
    if (!finish_step(state, draw_line_on_page(state, state.position_x, state.position_y, x, y)))
        return;
    state.position_x = x;
    state.position_y = y;
}

}  // namespace

void move_to(int x, int y) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Only the position changes; nothing is drawn or checked.
    state.position_x = x;
    state.position_y = y;
}

void move_relative(int dx, int dy) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Each axis is clamped on its own, so a move past the int range stops at the range's end.
    state.position_x = offset(state.position_x, dx);
    state.position_y = offset(state.position_y, dy);
}

void line_to(int x, int y) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    line_from_position(state, x, y);
}

void line_relative(int dx, int dy) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    // Both targets are computed from the position before the line moves it.
    line_from_position(state, offset(state.position_x, dx), offset(state.position_y, dy));
}

int get_x(void) {
    const LibraryGuard guard;
    return current_window_state(nullptr)->position_x;
}

int get_y(void) {
    const LibraryGuard guard;
    return current_window_state(nullptr)->position_y;
}
