/*
 * Makes image records, maps the public put constants, works out the page area that get_image
 * copies, and loads image files. get_image resolves the current window under the library lock,
 * turns the corners into a clamped page area, allocates the record through new_image, then reads
 * the active page's pixels into it. Only a fully read image is released to the caller.
 * load_image_file decodes without the lock and takes the lock only to record a failure.
 */
#include "core/images.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "core/drawing_step.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/backend.h"

namespace {

// Clamps into 0..size-1: with size 10, -5 gives 0 and 12 gives 9.
int clamp_into(std::int64_t value, int size) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(value, 0), size - 1));
}

// A new image record with cx x cy pixels, or null with the reason recorded.
std::unique_ptr<graphics_image> new_image(WindowState& state, int cx, int cy) {
    std::unique_ptr<graphics_image> image(new (std::nothrow) graphics_image);
    const ImageError made =
        image ? allocate_pixels(image->pixels, cx, cy, NewPixels::unset) : ImageError::too_large;
    if (made == ImageError::none) return image;
    record_error(state, image_error_code(made));
    return nullptr;
}

}  // namespace

bool put_operation_for(int value, PutOperation& operation) {
    switch (value) {
        case IMAGE_COPY: operation = PutOperation::copy; return true;
        case IMAGE_XOR: operation = PutOperation::exclusive_or; return true;
        case IMAGE_OR: operation = PutOperation::inclusive_or; return true;
        case IMAGE_AND: operation = PutOperation::conjunction; return true;
        case IMAGE_NOT: operation = PutOperation::inverted_copy; return true;
        case IMAGE_ALPHA: operation = PutOperation::alpha_blend; return true;
        case IMAGE_TRANSPARENT: operation = PutOperation::transparent; return true;
        default: return false;
    }
}

PageArea viewport_area_on_page(int width, int height, int origin_x, int origin_y, int left,
                               int top, int right, int bottom) {
    // The sum is taken in 64 bits before clamping. For example, with width 100 and origin 10, left
    // -20 gives x1 = clamp(-10) = 0 and right 200 gives x2 = clamp(210) = 99, so cx = 100.
    const int x1 = clamp_into(std::int64_t{left} + origin_x, width);
    const int x2 = clamp_into(std::int64_t{right} + origin_x, width);
    const int y1 = clamp_into(std::int64_t{top} + origin_y, height);
    const int y2 = clamp_into(std::int64_t{bottom} + origin_y, height);
    // The corners are ordered after the clamp, so they may come in either order; both are
    // included, hence the +1.
    return PageArea{(std::min)(x1, x2), (std::min)(y1, y2), (std::max)(x1, x2) - (std::min)(x1, x2) + 1,
                    (std::max)(y1, y2) - (std::min)(y1, y2) + 1};
}

graphics_image* get_image(int left, int top, int right, int bottom) {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    const PageArea area = viewport_area_on_page(state.width, state.height, state.viewport_left,
                                                state.viewport_top, left, top, right, bottom);
    std::unique_ptr<graphics_image> image = new_image(state, area.cx, area.cy);
    if (!image) return nullptr;
    switch (platform_read_page_pixels(state, area, true, image->pixels)) {
        case PageAccess::done: return image.release();
        // A timed-out page lock goes to finish_step with false instead of recording a code. Either
        // way null is returned, and the unique_ptr frees the record.
        case PageAccess::timed_out: finish_step(state, false); break;
        case PageAccess::failed: record_error(state, error_code::image_too_large); break;
    }
    return nullptr;
}

void free_image(graphics_image* image) { delete image; }

int get_image_width(const graphics_image* image) { return image ? image->pixels.width : 0; }

int get_image_height(const graphics_image* image) { return image ? image->pixels.height : 0; }

graphics_image* load_image_file(const char* file_name) {
    // Loading needs no window, and touches nothing of the library: the file
    // is read and decoded without the library lock. The reason of a failure
    // goes to the error code of the window current when it is known, if any.
    int failure = error_code::bad_argument;
    if (file_name) {
        std::unique_ptr<graphics_image> image(new (std::nothrow) graphics_image);
        const ImageError loaded =
            image ? platform_load_image_file(file_name, image->pixels) : ImageError::too_large;
        if (loaded == ImageError::none) return image.release();
        failure = image_error_code(loaded);
    }
    const LibraryGuard guard;
    if (WindowState* state = current_window_or_null()) record_error(*state, failure);
    return nullptr;
}
