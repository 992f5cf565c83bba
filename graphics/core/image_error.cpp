/*
 * Turns image results into codes of the library's error table and, through that table, into
 * messages. image_error_text looks its message up by the code that image_error_code gives.
 */
#include "core/image_error.h"

#include "core/errors.h"
#include "graphics.h"

int image_error_code(ImageError error) {
    switch (error) {
        case ImageError::none: return error_code::none;
        case ImageError::missing_file: return error_code::image_file_not_found;
        case ImageError::read_failed: return error_code::image_file_unreadable;
        case ImageError::truncated: return error_code::image_file_truncated;
        case ImageError::malformed: return error_code::image_file_invalid;
        case ImageError::unsupported: return error_code::image_format_unsupported;
        case ImageError::too_large: return error_code::image_too_large;
        case ImageError::codec_failed: return error_code::image_codec_failed;
        case ImageError::write_failed: return error_code::image_write_failed;
    }
    // This is reached only for a value outside the named cases, which falls back to the general
    // graphics code.
    return error_code::graphics;
}

const char* image_error_text(ImageError error) { return get_error_message(image_error_code(error)); }
