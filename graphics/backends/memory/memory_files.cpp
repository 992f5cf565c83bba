// Image files on the memory backend: read and written with the standard
// library; BMP decoded by the core, PNG not handled yet.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/portable_file.h"
#include "core/bmp_decode.h"
#include "core/image_error.h"
#include "core/pixel_image.h"
#include "core/png_check.h"

namespace {

// The largest file read: the largest image's pixels and a megabyte of headers.
constexpr std::uint64_t max_file_bytes = max_image_bytes + (std::uint64_t{1} << 20);

}  // namespace

ImageError memory_load_image_file(const char* name, PixelImage& out) {
    out = PixelImage{};
    if (!name) return ImageError::missing_file;
    std::ifstream file(name, std::ios::binary | std::ios::ate);
    if (!file) return ImageError::missing_file;
    const std::streamoff size = file.tellg();
    if (size < 0) return ImageError::read_failed;
    if (static_cast<std::uint64_t>(size) > max_file_bytes) return ImageError::too_large;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return ImageError::read_failed;
    if (has_png_signature(bytes.data(), bytes.size())) return ImageError::codec_failed;
    if (has_bmp_signature(bytes.data(), bytes.size()))
        return decode_bmp(bytes.data(), bytes.size(), out);
    if (bytes.size() < 2 || is_png_signature_start(bytes.data(), bytes.size()))
        return ImageError::truncated;
    return ImageError::unsupported;
}

ImageError memory_save_png_file(const char*, const PixelImage&) {
    return ImageError::codec_failed;
}

bool memory_write_file(const char* name, const void* bytes, std::size_t count) {
    return write_file_whole(name, bytes, count);
}
