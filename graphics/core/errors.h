// The library's names for the error codes of the public table
// (GRAPHICS_ERROR_TABLE in graphics.h), by the failure they stand for.
#ifndef GRAPHICS_CORE_ERRORS_H
#define GRAPHICS_CORE_ERRORS_H

#include "graphics.h"

struct WindowState;

namespace error_code {
constexpr int none = GRAPHICS_ERROR_NONE;
constexpr int graphics = GRAPHICS_ERROR_GENERAL;
constexpr int io = GRAPHICS_ERROR_IO;
constexpr int flood_fill_memory = GRAPHICS_ERROR_FLOOD_FILL_MEMORY;
constexpr int font_not_found = GRAPHICS_ERROR_FONT_NOT_FOUND;
constexpr int invalid_font = GRAPHICS_ERROR_INVALID_FONT;
constexpr int invalid_device = GRAPHICS_ERROR_INVALID_DEVICE;
constexpr int window_closed = GRAPHICS_ERROR_WINDOW_CLOSED;
constexpr int not_a_window = GRAPHICS_ERROR_NOT_A_WINDOW;
constexpr int image_file_not_found = GRAPHICS_ERROR_IMAGE_FILE_NOT_FOUND;
constexpr int image_file_unreadable = GRAPHICS_ERROR_IMAGE_FILE_UNREADABLE;
constexpr int image_file_truncated = GRAPHICS_ERROR_IMAGE_FILE_TRUNCATED;
constexpr int image_file_invalid = GRAPHICS_ERROR_IMAGE_FILE_INVALID;
constexpr int image_format_unsupported = GRAPHICS_ERROR_IMAGE_FORMAT_UNSUPPORTED;
constexpr int image_too_large = GRAPHICS_ERROR_IMAGE_TOO_LARGE;
constexpr int image_codec_failed = GRAPHICS_ERROR_IMAGE_CODEC_FAILED;
constexpr int image_write_failed = GRAPHICS_ERROR_IMAGE_WRITE_FAILED;
constexpr int no_printer = GRAPHICS_ERROR_NO_PRINTER;
constexpr int page_memory = GRAPHICS_ERROR_PAGE_MEMORY;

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
// save_image_file with a null name where the backend has no save dialog.
constexpr int no_save_dialog = invalid_device;
// A file that could not be written (save_image_file).
constexpr int file_not_written = io;
}  // namespace error_code

// Records `code` as the window's error code.
void record_error(WindowState& state, int code);

// Why the window open_window is making could not be made, told by the
// backend (or the core's own pages) while it makes it: open_window records
// the code on the current window, if any, when it returns -1.
void note_open_failure(int code);

#endif
