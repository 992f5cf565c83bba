// The error codes and their messages, from one table.
#ifndef GRAPHICS_CORE_ERRORS_H
#define GRAPHICS_CORE_ERRORS_H

struct WindowState;

// name, code, message. The codes are the ones programs read with
// get_error_code; the messages are returned as written.
#define GRAPHICS_ERROR_TABLE(X)                                        \
    X(none, 0, "No error")                                             \
    X(not_installed, -1, "Graphics not installed")                     \
    X(no_hardware, -2, "Graphics hardware not detected")               \
    X(driver_not_found, -3, "Device driver not found")                 \
    X(invalid_driver, -4, "Invalid device driver file")                \
    X(driver_memory, -5, "Insufficient memory to load driver")         \
    X(scan_fill_memory, -6, "Out of memory in scan fill")              \
    X(flood_fill_memory, -7, "Out of memory in flood fill")            \
    X(font_not_found, -8, "Font file not found")                       \
    X(font_memory, -9, "Not enough memory to load font")                \
    X(invalid_mode, -10, "Invalid mode for selected driver")           \
    X(graphics, -11, "Graphics error")                                 \
    X(io, -12, "Graphics I/O error")                                   \
    X(invalid_font_file, -13, "Invalid font file")                     \
    X(invalid_font, -14, "Invalid font number")                        \
    X(invalid_device, -15, "Invalid device number")                    \
    X(window_closed, -16, "Window closed")                             \
    X(not_a_window, -17, "Not a window of this library")               \
    X(image_file_not_found, -18, "Image file not found")               \
    X(image_file_unreadable, -19, "Image file could not be read")      \
    X(image_file_truncated, -20, "Image file is truncated")            \
    X(image_file_invalid, -21, "Image file is not a valid image")      \
    X(image_format_unsupported, -22, "Image format not supported")     \
    X(image_too_large, -23, "Image is too large")                      \
    X(image_codec_failed, -24, "Image codec failed")                   \
    X(image_write_failed, -25, "Image file could not be written")

namespace error_code {
#define GRAPHICS_ERROR_CONSTANT(name, code, text) constexpr int name = code;
GRAPHICS_ERROR_TABLE(GRAPHICS_ERROR_CONSTANT)
#undef GRAPHICS_ERROR_CONSTANT

// Arguments out of range (line style, fill style, character size) record the
// general code, and a font number its own: programs test for these two.
constexpr int bad_argument = graphics;
constexpr int bad_font = invalid_font;
// A drawing call whose wait for the page lock timed out draws nothing and
// records this.
constexpr int page_lock_timed_out = graphics;
// A page number outside 0..page_count-1 given to set_active_page or
// set_visual_page changes nothing and records this.
constexpr int bad_page = graphics;
// A window size the pages cannot hold, a print width or margin that is not a
// finite positive (margins: not negative) number.
constexpr int bad_size = graphics;
// A file that could not be written (save_image_file).
constexpr int file_not_written = io;
}  // namespace error_code

// Records `code` as the window's error code.
void record_error(WindowState& state, int code);

#endif
