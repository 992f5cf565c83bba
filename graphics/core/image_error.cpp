#include "core/image_error.h"

const char* image_error_text(ImageError error) {
    switch (error) {
        case ImageError::none: return "No error";
        case ImageError::missing_file: return "File not found";
        case ImageError::read_failed: return "File could not be read";
        case ImageError::truncated: return "File is truncated";
        case ImageError::malformed: return "File is not a valid image";
        case ImageError::unsupported: return "Image format not supported";
        case ImageError::too_large: return "Image is too large";
        case ImageError::codec_failed: return "Image codec failed";
        case ImageError::write_failed: return "File could not be written";
    }
    return "Unknown image error";
}
