/*
 * Loads image files by reading their bytes under a size limit and choosing the decoder from the
 * leading bytes. Saves an image by encoding it as PNG in memory, then writing those bytes as a
 * whole file.
 */
#include "backends/win32/image_file.h"

#include <vector>

#include "core/bmp_decode.h"
#include "core/png_check.h"
#include "backends/win32/file_bytes.h"
#include "backends/win32/png_codec.h"

ImageError decode_image(const unsigned char* data, std::size_t size, PixelImage& out) {
    // Emptied first, so that every failure path leaves `out` empty.
    out = PixelImage{};
    if (has_png_signature(data, size)) return decode_png(data, size, out);
    if (has_bmp_signature(data, size)) return decode_bmp(data, size, out);
    // Fewer than two bytes, or the beginning of a PNG signature, count as truncated rather than
    // unsupported.
    if (size < 2 || is_png_signature_start(data, size)) return ImageError::truncated;
    return ImageError::unsupported;
}

ImageError load_pixel_image_file(const char* name, PixelImage& out) {
    out = PixelImage{};
    std::vector<unsigned char> bytes;
    const ImageError read = read_file_bytes(name, max_image_file_bytes, bytes);
    if (read != ImageError::none) return read;
    return decode_image(bytes.data(), bytes.size(), out);
}

ImageError save_pixel_image_png(const char* name, const PixelImage& image) {
    std::vector<unsigned char> bytes;
    const ImageError encoded = encode_png(image, bytes);
    // When encoding fails, no file is touched.
    if (encoded != ImageError::none) return encoded;
    return write_file_bytes(name, bytes.data(), bytes.size());
}
