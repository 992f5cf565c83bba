// Result codes of the image codecs and of loading and saving image files.
#ifndef GRAPHICS_CORE_IMAGE_ERROR_H
#define GRAPHICS_CORE_IMAGE_ERROR_H

enum class ImageError {
    none,           // done
    missing_file,   // no file or folder of that name
    read_failed,    // the file exists but could not be opened or read
    truncated,      // the data ends before what its own headers declare
    malformed,      // headers or pixel data that contradict themselves
    unsupported,    // a well-formed kind of file or encoding that is not handled
    too_large,      // dimensions or sizes beyond the limits in pixel_image.h,
                    // or memory for them could not be had
    codec_failed,   // the platform's imaging component is missing or failed
    write_failed,   // the file could not be made, written or moved into place
};

// The code of the library's error table (core/errors.h) for a result: 0 for
// none, one image code of its own for each failure.
int image_error_code(ImageError error);

// The table's message for a result.
const char* image_error_text(ImageError error);

#endif
