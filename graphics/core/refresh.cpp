/*
 * Implements the rectangle and frame-timing arithmetic declared in the header, and passes touched
 * areas, shifted by the viewport origin, to the platform's repaint queue.
 */
#include "core/refresh.h"

#include <algorithm>
#include <cmath>

#include "core/backend.h"

Box ordered_box(const Box& r) {
    return Box{(std::min)(r.left, r.right), (std::min)(r.top, r.bottom),
               (std::max)(r.left, r.right), (std::max)(r.top, r.bottom)};
}

Box ordered_union(const Box& a, const Box& b) {
    const Box x = ordered_box(a), y = ordered_box(b);
    return Box{(std::min)(x.left, y.left), (std::min)(x.top, y.top),
               (std::max)(x.right, y.right), (std::max)(x.bottom, y.bottom)};
}

unsigned frame_wait_ms(double elapsed_ms, unsigned interval_ms) {
    if (elapsed_ms < 0 || elapsed_ms >= interval_ms) return 0;
    // Example: 2.3 ms elapsed of a 5 ms interval waits ceil(2.7) = 3 ms; a negative elapsed time
    // also waits 0.
    return static_cast<unsigned>(std::ceil(interval_ms - elapsed_ms));
}

void refresh_region(WindowState& state, Box* rect) {
    if (rect) {
        // The pages' only mapping is the viewport origin: adding it turns
        // page coordinates into client coordinates.
        rect->left += state.viewport_left;
        rect->right += state.viewport_left;
        rect->top += state.viewport_top;
        rect->bottom += state.viewport_top;
    }
    // Drawing on a page that is not shown queues nothing, but rect is still converted in place.
    if (state.auto_refresh && state.visual_page.load() == state.active_page.load())
        platform_queue_repaint(state, rect);
}

void refresh_touched(WindowState& state, Box area) {
    // Right and bottom are exclusive, so left == right is empty; a reversed box is dropped too.
    if (area.left >= area.right || area.top >= area.bottom) return;
    refresh_region(state, &area);
}
