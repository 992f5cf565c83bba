#include "core/image_put.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/image_combine.h"
#include "core/image_scale.h"
#include "core/page_guard.h"

Box drawing_limit(const WindowState& state, const PageMemory& page) {
    Box limit{0, 0, page.width, page.height};
    if (state.viewport_clip)
        limit = Box{(std::max)(state.viewport_left, 0), (std::max)(state.viewport_top, 0),
                    (std::min)(state.viewport_right, page.width),
                    (std::min)(state.viewport_bottom, page.height)};
    return limit;
}

PageAccess put_image_area(WindowState& state, const PixelImage& image, const ImagePut& put,
                          Box& touched) {
    touched = Box{0, 0, 0, 0};
    const LockedPage page(state);
    if (!page.held()) return PageAccess::timed_out;
    const PageMemory& memory = page.memory();
    if (!memory.pixels) return PageAccess::failed;
    if (put.width == 0 || put.height == 0) return PageAccess::done;
    const long long cx = put.width < 0 ? -put.width : put.width;
    const long long cy = put.height < 0 ? -put.height : put.height;
    // The destination's top left on the page, then the part of it inside
    // the limit.
    const long long left = put.x + state.viewport_left;
    const long long top = put.y + state.viewport_top;
    const Box limit = drawing_limit(state, memory);
    const long long from_x = (std::max)(left, static_cast<long long>(limit.left));
    const long long from_y = (std::max)(top, static_cast<long long>(limit.top));
    const long long to_x = (std::min)(left + cx, static_cast<long long>(limit.right));
    const long long to_y = (std::min)(top + cy, static_cast<long long>(limit.bottom));
    if (from_x >= to_x || from_y >= to_y) return PageAccess::done;
    const int count = static_cast<int>(to_x - from_x);
    const std::size_t image_width = static_cast<std::size_t>(image.width);
    // Image memory comes from operator new, aligned for any word.
    const std::uint32_t* pixels = reinterpret_cast<const std::uint32_t*>(image.pixels.data());
    const PageArea& source = put.source;
    const RowCombiner combine = row_combiner(put.operation);
    if (cx == source.cx && cy == source.cy && put.width > 0 && put.height > 0) {
        // A sprite's rows are short enough that any work per row shows
        // beside the copy: the row pointers step by the stride, and a copy
        // is done inline rather than through the row function.
        const std::size_t stride = static_cast<std::size_t>(memory.stride);
        std::uint32_t* out = page.at(from_x, from_y);
        const std::uint32_t* in =
            pixels + static_cast<std::size_t>(source.top + (from_y - top)) * image_width +
            static_cast<std::size_t>(source.left + (from_x - left));
        if (put.operation == PutOperation::copy) {
            for (long long row = from_y; row < to_y; ++row, out += stride, in += image_width)
                copy_pixels(out, in, count);
        } else {
            for (long long row = from_y; row < to_y; ++row, out += stride, in += image_width)
                combine(out, in, count, put.key);
        }
    } else {
        // The source column of each page column drawn, found once; each row
        // is gathered into `line`, then combined like an image's row. Both
        // indexes count from the unclipped destination's corner.
        std::unique_ptr<int[]> columns(new (std::nothrow) int[static_cast<std::size_t>(count)]);
        std::unique_ptr<std::uint32_t[]> line(
            new (std::nothrow) std::uint32_t[static_cast<std::size_t>(count)]);
        if (!columns || !line) return PageAccess::failed;
        for (int k = 0; k < count; ++k)
            columns[k] = source.left + sampled_pixel(from_x - left + k, cx, source.cx, put.width < 0);
        int gathered = -1;  // the source row in `line`
        for (long long row = from_y; row < to_y; ++row) {
            const int source_row = source.top + sampled_pixel(row - top, cy, source.cy, put.height < 0);
            if (source_row != gathered) {
                const std::uint32_t* in = pixels + static_cast<std::size_t>(source_row) * image_width;
                for (int k = 0; k < count; ++k) line[k] = in[columns[k]];
                gathered = source_row;
            }
            combine(page.at(from_x, row), line.get(), count, put.key);
        }
    }
    touched = Box{static_cast<int>(from_x - state.viewport_left),
                  static_cast<int>(from_y - state.viewport_top),
                  static_cast<int>(to_x - state.viewport_left),
                  static_cast<int>(to_y - state.viewport_top)};
    return PageAccess::done;
}
