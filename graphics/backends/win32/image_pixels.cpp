// Image pixels to and from a window's pages, and image files, for the core's
// image calls.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/backend.h"
#include "backends/win32/active_page.h"
#include "backends/win32/image_file.h"

namespace {

DWORD raster_operation(PutOperation operation) {
    switch (operation) {
        case PutOperation::copy: return SRCCOPY;
        case PutOperation::exclusive_or: return SRCINVERT;
        case PutOperation::inclusive_or: return SRCPAINT;
        case PutOperation::conjunction: return SRCAND;
        case PutOperation::inverted_copy: return NOTSRCCOPY;
    }
    return SRCCOPY;
}

}  // namespace

PageAccess platform_read_page_pixels(WindowState& state, const PageArea& area,
                                     bool use_active_page, PixelImage& into) {
    WindowPlatform& platform = platform_of(state);
    const PageGuard guard(platform.page_lock);
    if (!guard.held()) return PageAccess::timed_out;
    const std::uint32_t* page = platform.page_bits[use_active_page ? state.active_page.load()
                                                                   : state.visual_page.load()];
    // The area lies in the page (device pixels); the page is read in place.
    if (!page || area.left < 0 || area.top < 0 || area.cx > state.width - area.left ||
        area.cy > state.height - area.top)
        return PageAccess::failed;
    // Sizes in locals: the pixel stores could otherwise change them as far as
    // the compiler knows, and each pixel would read them again.
    const int cx = area.cx, cy = area.cy;
    const std::size_t stride = static_cast<std::size_t>(state.width);
    const std::uint32_t* from = page + static_cast<std::size_t>(area.top) * stride + area.left;
    // Image memory comes from operator new, aligned for any word.
    std::uint32_t* to = reinterpret_cast<std::uint32_t*>(into.pixels.data());
    for (int y = 0; y < cy; ++y, from += stride, to += cx)
        for (int x = 0; x < cx; ++x) to[x] = from[x] & 0x00FFFFFFu;  // the unused byte at 0
    return PageAccess::done;
}

PageAccess platform_put_image(WindowState& state, int x, int y, const PixelImage& image,
                              PutOperation operation) {
    ActivePage page(state);
    if (!page.held()) return PageAccess::timed_out;
    HDC dc = page.dc();
    if (!dc) return PageAccess::failed;
    // The image's memory is a 32-bit top-down DIB as it is: GDI reads it in
    // place, no copy. The page's origin and clip region are the viewport's:
    // (x, y) is a logical point, and what falls outside the page or the clip
    // is dropped. Source and destination have the same size: nothing is
    // stretched.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, x, y, image.width, image.height, 0, 0, image.width, image.height,
                  image.pixels.data(), &info, DIB_RGB_COLORS, raster_operation(operation));
    return PageAccess::done;
}

ImageError platform_load_image_file(const char* name, PixelImage& out) {
    return load_pixel_image_file(name, out);
}

ImageError platform_save_png_file(const char* name, const PixelImage& image) {
    return save_pixel_image_png(name, image);
}
