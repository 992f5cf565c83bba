// Image files for the core's image calls.
#include "backends/win32/image_file.h"
#include "backends/win32/win32_backend.h"

ImageError win32_load_image_file(const char* name, PixelImage& out) {
    return load_pixel_image_file(name, out);
}

ImageError win32_save_png_file(const char* name, const PixelImage& image) {
    return save_pixel_image_png(name, image);
}
