/*
 * Clamps each corner coordinate into 0..size-1 and then orders the corners, so the area is at
 * least one pixel in each direction; for example, width 100 with left 120 and right -5 gives left
 * 0 and cx 100.
 */
#include "core/page_area.h"

#include <algorithm>

namespace {

int clamp_coordinate(int value, int size) { return (std::min)((std::max)(value, 0), size - 1); }

}  // namespace

PageArea clamp_to_page(int width, int height, int left, int top, int right, int bottom) {
    left = clamp_coordinate(left, width);
    right = clamp_coordinate(right, width);
    top = clamp_coordinate(top, height);
    bottom = clamp_coordinate(bottom, height);
    return PageArea{(std::min)(left, right), (std::min)(top, bottom),
                    (std::max)(left, right) - (std::min)(left, right) + 1,
                    (std::max)(top, bottom) - (std::min)(top, bottom) + 1};
}
