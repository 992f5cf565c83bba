// An image in memory: 32-bit pixels, rows from top to bottom, each pixel the
// bytes blue, green, red and alpha (255 opaque, 0 transparent; colours are
// kept as they are, not multiplied by alpha). This is the layout of a 32-bit
// top-down device-independent bitmap (height given as negative), so the
// platform layer blits `pixels` without converting them: its copies and
// raster operations take the colour bytes and leave the alpha byte no
// meaning on the page. A 32-bit row is always a whole number of 4-byte
// words, so rows need no padding and the stride is width x 4.
#ifndef GRAPHICS_CORE_PIXEL_IMAGE_H
#define GRAPHICS_CORE_PIXEL_IMAGE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/image_error.h"

// Largest width or height of an image: GDI's coordinates are 16-bit on some
// paths, and every product of two such numbers and 4 fits in 64 bits with
// room to spare.
constexpr int max_image_dimension = 32767;

// Largest pixel memory of one image, 256 MiB (for example 8192 x 8192). Every
// decoder refuses larger images before allocating anything.
constexpr std::size_t max_image_bytes = std::size_t{1} << 28;

// The allocator of pixel memory: like the standard one, except that growing
// a vector leaves the new bytes as they are instead of setting them to 0.
// Memory that is copied into at once is then written once, not twice.
template <typename T>
struct PixelAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = PixelAllocator<U>;
    };
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char, PixelAllocator<unsigned char>> pixels;  // width x height x 4 bytes
};

// Bytes of pixel memory for a width x height image in `bytes`; too_large when
// a side is beyond max_image_dimension or the total beyond max_image_bytes,
// malformed when a side is below 1. The sides are checked before they are
// multiplied.
ImageError image_byte_count(std::int64_t width, std::int64_t height, std::size_t& bytes);

// What new pixel memory holds: opaque black, or whatever was there (for
// memory that is written in full at once, such as a copy of a page).
enum class NewPixels { black, unset };

// Makes `image` a width x height image, its pixels as `start` says, after
// the checks of image_byte_count; too_large also when the memory is not
// there. Every decoder allocates pixel memory through this one function; on
// failure `image` is left empty.
ImageError allocate_pixels(PixelImage& image, std::int64_t width, std::int64_t height,
                           NewPixels start = NewPixels::black);

// The pixel at (x, y) as a packed 0x00BBGGRR colour value, like the library's
// colours. (x, y) must lie in the image.
inline std::uint32_t pixel_color(const PixelImage& image, int x, int y) {
    const unsigned char* p =
        &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return p[2] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[0]} << 16);
}

// The alpha of the pixel at (x, y), which must lie in the image.
inline unsigned pixel_alpha(const PixelImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// Stores the pixel 0xAARRGGBB at `to`, in the image's byte order.
inline void store_pixel(unsigned char* to, std::uint32_t argb) {
    to[0] = static_cast<unsigned char>(argb & 0xFF);
    to[1] = static_cast<unsigned char>((argb >> 8) & 0xFF);
    to[2] = static_cast<unsigned char>((argb >> 16) & 0xFF);
    to[3] = static_cast<unsigned char>(argb >> 24);
}

// Stores the 0x00BBGGRR colour `color`, opaque, at (x, y), which must lie in
// the image.
inline void set_pixel_color(PixelImage& image, int x, int y, std::uint32_t color) {
    unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    p[0] = static_cast<unsigned char>((color >> 16) & 0xFF);
    p[1] = static_cast<unsigned char>((color >> 8) & 0xFF);
    p[2] = static_cast<unsigned char>(color & 0xFF);
    p[3] = 0xFF;
}

#endif
