/*
 * Works out and allocates the pixel memory of images. image_byte_count checks the sides and then
 * the total before it multiplies them. allocate_pixels empties the image, takes the byte count
 * from image_byte_count, fills or leaves the bytes, and sets the sides only when the memory is
 * there.
 */
#include "core/pixel_image.h"

#include <new>

ImageError image_byte_count(std::int64_t width, std::int64_t height, std::size_t& bytes) {
    bytes = 0;
    if (width < 1 || height < 1) return ImageError::malformed;
    if (width > max_image_dimension || height > max_image_dimension) return ImageError::too_large;
    // Both sides are at most 32767 here, so the product cannot overflow; it is
    // still compared by division so that the check reads the same everywhere.
    const std::uint64_t row_bytes = static_cast<std::uint64_t>(width) * 4;
    // Division keeps the limit test free of overflow: for width 8192, row_bytes is 32768 and 2^28
    // / 32768 = 8192, so a height of 8193 is too_large.
    if (static_cast<std::uint64_t>(height) > max_image_bytes / row_bytes) return ImageError::too_large;
    bytes = static_cast<std::size_t>(row_bytes * static_cast<std::uint64_t>(height));
    return ImageError::none;
}

ImageError allocate_pixels(PixelImage& image, std::int64_t width, std::int64_t height,
                           NewPixels start) {
    // Emptied first, so every early return leaves an image with no pixels and zero sides.
    image = PixelImage{};
    std::size_t bytes = 0;
    const ImageError checked = image_byte_count(width, height, bytes);
    if (checked != ImageError::none) return checked;
    try {
        if (start == NewPixels::black) {
            image.pixels.assign(bytes, 0);
            // Byte 3 of each 4-byte pixel is alpha: a 2 x 1 image sets bytes 3 and 7 to 255 and
            // leaves the rest 0, which is opaque black.
            for (std::size_t i = 3; i < bytes; i += 4) image.pixels[i] = 0xFF;
        } else {
            image.pixels.resize(bytes);
        }
    } catch (const std::bad_alloc&) {
        image = PixelImage{};
        return ImageError::too_large;
    }
    // The sides are set only after the memory exists; they fit int because image_byte_count capped
    // them at max_image_dimension.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return ImageError::none;
}
