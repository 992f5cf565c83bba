/*
 * Builds the Target for a drawing call: the page cut to the record's clip rectangle when
 * viewport_clip is set, with the viewport's top-left as origin either way; whole_page gives the
 * full page and no origin.
 */
#include "core/raster/target.h"

#include <algorithm>

namespace raster {

Target target_of(const Surface& page, const WindowState& state) {
    Rect clip{0, 0, page.width, page.height};
    if (state.viewport_clip) {
        // The clip rectangle is in page pixels, right and bottom exclusive.
        clip.left = (std::max)(clip.left, state.viewport_left);
        clip.top = (std::max)(clip.top, state.viewport_top);
        clip.right = (std::min)(clip.right, state.viewport_right);
        clip.bottom = (std::min)(clip.bottom, state.viewport_bottom);
    }
    // Inverted bounds become the zero rectangle.
    if (clip.empty()) clip = Rect{0, 0, 0, 0};
    return Target{page, clip, state.viewport_left, state.viewport_top};
}

Target whole_page(const Surface& page) {
    return Target{page, Rect{0, 0, page.width, page.height}, 0, 0};
}

}  // namespace raster
