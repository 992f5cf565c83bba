// Image files on the SDL2 backend: read and written with the standard
// library; BMP decoded by the core, PNG decoded and encoded with libpng
// after the core's own checks of its headers and sizes.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "backends/sdl2/sdl2_backend.h"
#include "core/portable_file.h"
#include "core/bmp_decode.h"
#include "core/png_check.h"

namespace {

// The largest file read: the largest image's pixels and a megabyte of headers.
constexpr std::uint64_t max_file_bytes = max_image_bytes + (std::uint64_t{1} << 20);

// The core's check_png and image_byte_count bound width and height before libpng is involved, so
// the buffer size is known and limited before any pixel is read.
ImageError decode_png(const unsigned char* data, std::size_t size, PixelImage& out) {
    PngHeader header;
    const ImageError checked = check_png(data, size, header);
    if (checked != ImageError::none) return checked;
    std::size_t bytes = 0;
    const ImageError sized = image_byte_count(header.width, header.height, bytes);
    if (sized != ImageError::none) return sized;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return ImageError::malformed;
    // Colours as they are stored: transparency is dropped, not blended.
    image.format = PNG_FORMAT_BGRA;
    // The size libpng reports must match the one the core checked, because the buffer below is
    // sized from the core's header; on a mismatch the libpng state is freed and the file is
    // malformed.
    if (image.width != header.width || image.height != header.height) {
        png_image_free(&image);
        return ImageError::malformed;
    }
    PixelImage decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    // The allocation can still fail within the size limits; it is reported as too_large after
    // freeing libpng's state.
    try {
        decoded.pixels.resize(bytes);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return ImageError::too_large;
    }
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return ImageError::malformed;
    }
    // Zeroes the fourth byte of each BGRA pixel. For a 2x1 image bytes is 8, so bytes 3 and 7 are
    // cleared.
    for (std::size_t i = 3; i < bytes; i += 4) decoded.pixels[i] = 0;
    out = std::move(decoded);
    return ImageError::none;
}

}  // namespace

// Resets `out`, reads the whole file into memory and picks a decoder by signature, PNG before BMP.
// `out` is replaced only when a decoder succeeds.
ImageError sdl2_load_image_file(const char* name, PixelImage& out) {
    out = PixelImage{};
    if (!name) return ImageError::missing_file;
    std::ifstream file(name, std::ios::binary | std::ios::ate);
    // When the stream cannot be opened, a second open with fopen separates a file that exists but
    // cannot be read (read_failed) from one that does not open at all (missing_file).
    if (!file) {
        std::FILE* probe = std::fopen(name, "rb");
        if (probe) std::fclose(probe);
        return probe ? ImageError::read_failed : ImageError::missing_file;
    }
    const std::streamoff size = file.tellg();
    if (size < 0) return ImageError::read_failed;
    // The size is checked before the buffer is allocated, so an oversized file is never read.
    if (static_cast<std::uint64_t>(size) > max_file_bytes) return ImageError::too_large;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return ImageError::read_failed;
    if (has_png_signature(bytes.data(), bytes.size()))
        return decode_png(bytes.data(), bytes.size(), out);
    if (has_bmp_signature(bytes.data(), bytes.size()))
        return decode_bmp(bytes.data(), bytes.size(), out);
    // Fewer than two bytes, or a file that begins like a PNG signature but is cut short, counts as
    // truncated. Anything else with no known signature is unsupported.
    if (bytes.size() < 2 || is_png_signature_start(bytes.data(), bytes.size()))
        return ImageError::truncated;
    return ImageError::unsupported;
}

ImageError sdl2_save_png_file(const char* name, const PixelImage& image) {
    // A null or empty name fails before any encoding is done.
    if (!name || !*name) return ImageError::write_failed;
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width);
    info.height = static_cast<png_uint_32>(image.height);
    // 24 bits: the fourth byte of each pixel is not written.
    info.format = PNG_FORMAT_BGR;
    // Rows are packed at 3 bytes per pixel with no padding, which is the layout libpng assumes
    // when the row stride passed is 0.
    std::vector<unsigned char> rows(static_cast<std::size_t>(image.width) * 3 *
                                    static_cast<std::size_t>(image.height));
    // Pixel k's bytes 4k, 4k+1 and 4k+2 go to 3k, 3k+1 and 3k+2.
    for (std::size_t i = 0, j = 0; i < image.pixels.size(); i += 4, j += 3) {
        rows[j] = image.pixels[i];
        rows[j + 1] = image.pixels[i + 1];
        rows[j + 2] = image.pixels[i + 2];
    }
    // libpng is called twice: first with no buffer to learn the encoded size, then to encode into
    // a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, rows.data(), 0, nullptr))
        return ImageError::codec_failed;
    std::vector<unsigned char> encoded(size);
    if (!png_image_write_to_memory(&info, encoded.data(), &size, 0, rows.data(), 0, nullptr))
        return ImageError::codec_failed;
    return sdl2_write_file(name, encoded.data(), size) ? ImageError::none
                                                       : ImageError::write_failed;
}

bool sdl2_write_file(const char* name, const void* bytes, std::size_t count) {
    return write_file_whole(name, bytes, count);
}
