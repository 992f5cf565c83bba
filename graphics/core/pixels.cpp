/*
 * Holds the public single-pixel calls and flood fill. Each takes the library lock and finds the
 * current window. put_pixel and get_pixel first test the point against a clipping viewport, in
 * viewport coordinates. Each call hands the work to the platform layer and passes its result
 * through finish_step. color_value_of turns a colour read off the page back into a palette number
 * or a packed value.
 */
#include "core/pixels.h"

#include <cstdint>

#include "core/colors.h"
#include "core/drawing_step.h"
#include "core/errors.h"
#include "core/geometry.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/refresh.h"
#include "graphics.h"
#include "core/backend.h"

int color_value_of(Rgb rgb, const Rgb (&palette)[16]) {
    // Bits above the 24 colour bits are dropped before the palette is searched.
    rgb &= 0xFFFFFF;
    for (int i = 0; i < 16; ++i)
        if (palette[i] == rgb) return i;
    const int packed = static_cast<int>(rgb);
    // Example: a pixel 0x000005 that no palette entry has comes back as 0x01000005, so it is not
    // read as palette number 5.
    return packed <= 15 ? packed | packed_color_mark : packed;
}

namespace {

// False for a point (viewport coordinates) outside a clipping viewport's
// rectangle, where nothing is drawn or read.
bool within_clip(const WindowState& state, int x, int y) {
    if (!state.viewport_clip) return true;
    // 64-bit differences keep right - left from overflowing int when the viewport sides lie far
    // apart.
    const std::int64_t width = static_cast<std::int64_t>(state.viewport_right) - state.viewport_left;
    const std::int64_t height = static_cast<std::int64_t>(state.viewport_bottom) - state.viewport_top;
    return x >= 0 && y >= 0 && x < width && y < height;
}

}  // namespace

void put_pixel(int x, int y, int color) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!within_clip(state, x, y)) return;
    const Box touched = touched_area(state, Bounds{x, y, x, y}, 0);
    // touched_area gave an empty box, so the pixel is neither drawn nor refreshed.
    if (touched.left == touched.right) return;
    finish_step(state, platform_put_pixel(state, x, y, resolve_color(color)), touched);
}

int get_pixel(int x, int y) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!within_clip(state, x, y)) return -1;
    Rgb rgb = 0;
    bool on_page = false;
    // -1 both for a failed platform step and, below, for a point off the page.
    if (!finish_step(state, platform_get_pixel(state, x, y, rgb, on_page))) return -1;
    return on_page ? color_value_of(rgb, library.palette) : -1;
}

void flood_fill(int x, int y, int border_color) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    bool out_of_memory = false;
    Box filled{};
    if (!finish_step(state, platform_flood_fill(state, x, y, resolve_color(border_color),
                                                out_of_memory, filled)))
        return;
    // The fill memory error is recorded only after a platform step that succeeded, and nothing is
    // refreshed then.
    if (out_of_memory) {
        record_error(state, error_code::flood_fill_memory);
        return;
    }
    // filled is already in viewport coordinates, so only the box the fill covered is refreshed.
    refresh_touched(state, filled);
}
