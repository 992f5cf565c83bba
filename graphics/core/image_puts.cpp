// The public calls that put images: whole, a rectangle of one, stretched,
// and the transparent colour that IMAGE_TRANSPARENT leaves out.
#include <algorithm>
#include <cstdint>

#include "core/colors.h"
#include "core/errors.h"
#include "core/image_put.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/refresh.h"

namespace {

// The rectangle of `image` named by corners (both included, in either order)
// clipped to the image; false when no pixel of the image is in it.
bool image_part(const PixelImage& image, int left, int top, int right, int bottom,
                PageArea& part) {
    const long long x1 = (std::max)((std::min)(left, right), 0);
    const long long y1 = (std::max)((std::min)(top, bottom), 0);
    const long long x2 = (std::min)((std::max)(left, right), image.width - 1);
    const long long y2 = (std::min)((std::max)(top, bottom), image.height - 1);
    if (x1 > x2 || y1 > y2) return false;
    part = PageArea{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1 + 1),
                    static_cast<int>(y2 - y1 + 1)};
    return true;
}

// Puts `source` of `image` over the destination x, y, width, height (see
// ImagePut) by the public `operation`, recording why when it cannot, and
// has the changed area shown.
void put_checked(WindowState& state, const graphics_image& image, const PageArea& source,
                 long long x, long long y, long long width, long long height, int operation) {
    ImagePut put{source, x, y, width, height, PutOperation::copy, image.key};
    if (!put_operation_for(operation, put.operation)) {
        record_error(state, error_code::bad_argument);
        return;
    }
    Box touched;
    switch (put_image_area(state, image.pixels, put, touched)) {
        case PageAccess::done: break;
        case PageAccess::timed_out: record_error(state, error_code::page_lock_timed_out); return;
        case PageAccess::failed: record_error(state, error_code::image_too_large); return;
    }
    refresh_touched(state, touched);
}

// The whole of `image`.
PageArea whole(const graphics_image& image) {
    return PageArea{0, 0, image.pixels.width, image.pixels.height};
}

}  // namespace

void put_image(int x, int y, const graphics_image* image, int operation) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!image) return record_error(state, error_code::bad_argument);
    put_checked(state, *image, whole(*image), x, y, image->pixels.width, image->pixels.height,
                operation);
}

void put_image_part(int x, int y, const graphics_image* image, int left, int top, int right,
                    int bottom, int operation) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    PageArea part;
    if (!image || !image_part(image->pixels, left, top, right, bottom, part))
        return record_error(state, error_code::bad_argument);
    // Each pixel of the part lands where it would unclipped.
    put_checked(state, *image, part, x + (part.left - static_cast<long long>((std::min)(left, right))),
                y + (part.top - static_cast<long long>((std::min)(top, bottom))), part.cx, part.cy,
                operation);
}

void put_image_scaled(int x, int y, int width, int height, const graphics_image* image,
                      int operation) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!image) return record_error(state, error_code::bad_argument);
    put_checked(state, *image, whole(*image), x, y, width, height, operation);
}

void put_image_part_scaled(int x, int y, int width, int height, const graphics_image* image,
                           int left, int top, int right, int bottom, int operation) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    PageArea part;
    if (!image || !image_part(image->pixels, left, top, right, bottom, part))
        return record_error(state, error_code::bad_argument);
    put_checked(state, *image, part, x, y, width, height, operation);
}

void set_image_key_color(graphics_image* image, int color) {
    const LibraryGuard guard;  // the palette is read under the lock
    if (image) {
        image->key = swap_red_blue(resolve_color(color));
    } else if (WindowState* state = current_window_or_null()) {
        record_error(*state, error_code::bad_argument);
    }
}

void clear_image_key_color(graphics_image* image) {
    if (image) image->key = no_key_color;
}

int get_image_key_color(const graphics_image* image) {
    if (!image || image->key == no_key_color) return -1;
    return static_cast<int>(swap_red_blue(image->key));
}
