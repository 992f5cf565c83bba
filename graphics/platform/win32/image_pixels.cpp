// Image pixels to and from a window's pages, and image files, for the core's
// image calls.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/win32/active_page.h"
#include "platform/win32/image_file.h"
#include "platform/win32/scratch_bitmap.h"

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

// Bytes of one image row; images are 32-bit, so rows need no padding.
std::size_t row_bytes(int width) { return static_cast<std::size_t>(width) * 4; }

}  // namespace

PageAccess platform_read_page_pixels(WindowState& state, const PageArea& area,
                                     bool use_active_page, PixelImage& into) {
    WindowPlatform& platform = platform_of(state);
    const PageGuard guard(platform.page_lock);
    if (!guard.held()) return PageAccess::timed_out;
    HDC page = platform.page_dc[use_active_page ? state.active_page.load()
                                                : state.visual_page.load()];
    ScratchBitmap& scratch = platform.scratch;
    if (!page || !reserve_scratch(scratch, area.cx, area.cy)) return PageAccess::failed;
    // The page's viewport origin may have been moved: BitBlt reads the source
    // at logical coordinates, so turn the page position into one.
    POINT source{area.left, area.top};
    DPtoLP(page, &source, 1);
    if (!BitBlt(scratch.dc, 0, 0, area.cx, area.cy, page, source.x, source.y, SRCCOPY))
        return PageAccess::failed;
    GdiFlush();  // the bits are complete before they are read
    for (int y = 0; y < area.cy; ++y) {
        const unsigned char* from = scratch.bits + y * row_bytes(scratch.width);
        unsigned char* to = &into.pixels[y * row_bytes(into.width)];
        // The unused byte is kept at 0. Pixels pass through a small local
        // buffer, which nothing else can reach, so the compiler may move and
        // mask many at once (fixed-size copies are inlined, not calls).
        constexpr int chunk = 64;
        std::uint32_t buffer[chunk];
        for (int x = 0; x < area.cx; x += chunk) {
            const int count = std::min(chunk, area.cx - x);
            for (int i = 0; i < count; ++i) std::memcpy(&buffer[i], from + (x + i) * 4, 4);
            for (int i = 0; i < count; ++i) {
                const std::uint32_t pixel = buffer[i] & 0x00FFFFFFu;
                std::memcpy(to + (x + i) * 4, &pixel, 4);
            }
        }
    }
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
