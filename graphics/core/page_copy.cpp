// Copying a rectangle from one page of a window to another, or within one.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/backend.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/page_guard.h"

namespace {

// Copies cx x cy pixels from (from_x, from_y) of `from` to (to_x, to_y) of
// `to`, both inside their pages. The same page may overlap itself: rows go
// from the bottom up when the copy moves down, and each row moves as one
// block, so every pixel is read before it is written over.
void copy_pixels(const PageMemory& from, int from_x, int from_y, const PageMemory& to,
                 int to_x, int to_y, int cx, int cy) {
    const std::size_t bytes = static_cast<std::size_t>(cx) * sizeof(std::uint32_t);
    const bool upwards = from.pixels == to.pixels && to_y > from_y;
    for (int i = 0; i < cy; ++i) {
        const int row = upwards ? cy - 1 - i : i;
        const std::uint32_t* in = from.pixels +
                                  static_cast<std::size_t>(from_y + row) * static_cast<std::size_t>(from.stride) +
                                  static_cast<std::size_t>(from_x);
        std::uint32_t* out = to.pixels +
                             static_cast<std::size_t>(to_y + row) * static_cast<std::size_t>(to.stride) +
                             static_cast<std::size_t>(to_x);
        std::memmove(out, in, bytes);
    }
}

}  // namespace

void copy_page_area(int from_page, int left, int top, int right, int bottom, int to_page, int x,
                    int y) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (from_page < 0 || from_page >= page_count || to_page < 0 || to_page >= page_count)
        return record_error(state, error_code::bad_argument);
    Box shown{0, 0, 0, 0};  // client area changed on the shown page
    {
        const LockedPage held(state);
        if (!held.held()) return record_error(state, error_code::page_lock_timed_out);
        const PageMemory from = held.page(from_page);
        const PageMemory to = held.page(to_page);
        if (!from.pixels || !to.pixels) return;
        // The source rectangle within its page, then moved as far as the
        // destination's clipping takes off its left and top, and cut to
        // what fits on the destination page.
        long long x1 = (std::max)((std::min)(left, right), 0);
        long long y1 = (std::max)((std::min)(top, bottom), 0);
        long long x2 = (std::min)(static_cast<long long>((std::max)(left, right)), from.width - 1LL);
        long long y2 = (std::min)(static_cast<long long>((std::max)(top, bottom)), from.height - 1LL);
        // Where the clamped corner lands: the destination moves with it.
        long long to_x = static_cast<long long>(x) + (x1 - (std::min)(left, right));
        long long to_y = static_cast<long long>(y) + (y1 - (std::min)(top, bottom));
        if (to_x < 0) x1 -= to_x, to_x = 0;
        if (to_y < 0) y1 -= to_y, to_y = 0;
        x2 = (std::min)(x2, x1 + (to.width - 1 - to_x));
        y2 = (std::min)(y2, y1 + (to.height - 1 - to_y));
        if (x1 > x2 || y1 > y2) return;
        const int cx = static_cast<int>(x2 - x1 + 1), cy = static_cast<int>(y2 - y1 + 1);
        copy_pixels(from, static_cast<int>(x1), static_cast<int>(y1), to, static_cast<int>(to_x),
                    static_cast<int>(to_y), cx, cy);
        if (to_page == state.visual_page.load())
            shown = Box{static_cast<int>(to_x), static_cast<int>(to_y), static_cast<int>(to_x) + cx,
                        static_cast<int>(to_y) + cy};
    }
    if (state.auto_refresh && shown.left < shown.right) platform_queue_repaint(state, &shown);
}
