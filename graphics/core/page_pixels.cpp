// Work on the pages' memory, done by the core for every backend: pixels,
// page reads, flood fill, and pages saved as BMP files.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/backend.h"
#include "core/bmp_encode.h"
#include "core/colors.h"
#include "core/flood_fill.h"
#include "core/image_put.h"
#include "core/page_guard.h"
#include "core/raster/raster.h"

bool platform_put_pixel(WindowState& state, int x, int y, Rgb color) {
    const LockedPage page(state);
    if (!page.held()) return false;
    if (std::uint32_t* pixel = page.at(static_cast<long long>(x) + state.viewport_left,
                                       static_cast<long long>(y) + state.viewport_top))
        *pixel = swap_red_blue(color);
    return true;
}

bool platform_get_pixel(WindowState& state, int x, int y, Rgb& color, bool& on_page) {
    const LockedPage page(state);
    if (!page.held()) return false;
    const std::uint32_t* pixel = page.at(static_cast<long long>(x) + state.viewport_left,
                                         static_cast<long long>(y) + state.viewport_top);
    on_page = pixel != nullptr;
    if (pixel) color = swap_red_blue(*pixel);
    return true;
}

bool platform_clear_page(WindowState& state, const Box* area) {
    if (backend().clear_page) return backend().clear_page(state, area);
    const LockedPage page(state);
    if (!page.held()) return false;
    const PageMemory& memory = page.memory();
    if (!memory.pixels) return true;
    // The rasteriser's fill, as bars are filled: a page without gaps between
    // its rows is one run.
    raster::clear_page(raster::Surface{memory.pixels, memory.width, memory.height, memory.stride},
                       state, area);
    return true;
}

bool platform_flood_fill(WindowState& state, int x, int y, Rgb border, bool& out_of_memory,
                         Box& filled) {
    out_of_memory = false;
    filled = Box{0, 0, 0, 0};
    // One hold for the search and the fill: the spans found are the ones
    // filled. The fill_bar calls below take the same lock again.
    const LockedPage page(state);
    if (!page.held()) return false;
    const PageMemory& memory = page.memory();
    if (!memory.pixels) return true;
    const long long device_x = static_cast<long long>(x) + state.viewport_left;
    const long long device_y = static_cast<long long>(y) + state.viewport_top;
    if (!page.at(device_x, device_y)) return true;
    const Box limit = drawing_limit(state, memory);
    std::vector<FillSpan> spans;
    if (!flood_fill_spans(memory.pixels, memory.width, memory.height, memory.stride, limit,
                          static_cast<int>(device_x), static_cast<int>(device_y),
                          swap_red_blue(border), spans)) {
        out_of_memory = true;
        return true;
    }
    if (spans.empty()) return true;
    // A flood fill is not combined by the drawing operation: its bars draw
    // in copy.
    const DrawOperation operation = state.draw_operation;
    state.draw_operation = DrawOperation::copy;
    ++state.stamps.operation;
    struct Restore {
        WindowState& state;
        DrawOperation operation;
        ~Restore() {
            state.draw_operation = operation;
            ++state.stamps.operation;
        }
    } restore{state, operation};
    // Spans of equal extent on consecutive rows fill as one bar, with the
    // fill style, so patterns line up with fill_bar's.
    std::sort(spans.begin(), spans.end(), [](const FillSpan& a, const FillSpan& b) {
        if (a.left != b.left) return a.left < b.left;
        if (a.right != b.right) return a.right < b.right;
        return a.y < b.y;
    });
    Box area{memory.width, memory.height, 0, 0};
    for (std::size_t i = 0; i < spans.size();) {
        const FillSpan& first = spans[i];
        std::size_t next = i + 1;
        while (next < spans.size() && spans[next].left == first.left &&
               spans[next].right == first.right &&
               spans[next].y == first.y + static_cast<int>(next - i))
            ++next;
        const int rows = static_cast<int>(next - i);
        // Spans are device pixels; fill_bar takes viewport coordinates.
        const Box bar{first.left - state.viewport_left, first.y - state.viewport_top,
                      first.right - state.viewport_left, first.y + rows - state.viewport_top};
        if (!platform_fill_bar(state, bar)) return false;
        area.left = (std::min)(area.left, first.left);
        area.right = (std::max)(area.right, first.right);
        area.top = (std::min)(area.top, first.y);
        area.bottom = (std::max)(area.bottom, first.y + rows);
        i = next;
    }
    filled = Box{area.left - state.viewport_left, area.top - state.viewport_top,
                 area.right - state.viewport_left, area.bottom - state.viewport_top};
    return true;
}

PageAccess platform_read_page_pixels(WindowState& state, const PageArea& area,
                                     bool use_active_page, PixelImage& into) {
    const LockedPage page(state, use_active_page ? PageChoice::active : PageChoice::visual);
    if (!page.held()) return PageAccess::timed_out;
    const PageMemory& memory = page.memory();
    if (!memory.pixels || area.left < 0 || area.top < 0 || area.cx > memory.width - area.left ||
        area.cy > memory.height - area.top)
        return PageAccess::failed;
    // Sizes in locals: the pixel stores could otherwise change them as far as
    // the compiler knows, and each pixel would read them again.
    const int cx = area.cx, cy = area.cy;
    const std::size_t stride = static_cast<std::size_t>(memory.stride);
    const std::uint32_t* from = page.at(area.left, area.top);
    // Image memory comes from operator new, aligned for any word.
    std::uint32_t* to = reinterpret_cast<std::uint32_t*>(into.pixels.data());
    for (int y = 0; y < cy; ++y, from += stride, to += cx)
        for (int x = 0; x < cx; ++x) to[x] = from[x] | 0xFF000000u;  // opaque
    return PageAccess::done;
}

bool platform_save_page_area(WindowState& state, const PageArea& area, bool use_active_page,
                             const char* file_name, bool report_failure) {
    // The lock is held only while the copy is taken, not while the file is
    // encoded and written.
    PixelImage copy;
    const char* failure = nullptr;  // what failed, when the system gives no reason
    std::vector<unsigned char> file;
    if (allocate_pixels(copy, area.cx, area.cy, NewPixels::unset) != ImageError::none)
        failure = image_error_text(ImageError::too_large);
    else if (platform_read_page_pixels(state, area, use_active_page, copy) != PageAccess::done)
        failure = "The window's pages could not be read.";
    else if (!encode_bmp(copy, file))
        failure = image_error_text(ImageError::too_large);
    else if (backend().write_file(file_name, file.data(), file.size()))
        return true;
    if (report_failure) platform_error_box(failure);  // null: the system's reason
    return false;
}
