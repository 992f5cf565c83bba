#include <string>

#include "core/errors.h"
#include "core/image_names.h"
#include "core/library_state.h"
#include "core/page_area.h"
#include "graphics.h"
#include "platform/platform.h"

namespace {

// Writes `area` of a page as a PNG file; 0 when written, else the code of
// the error table that says why.
int save_page_area_png(WindowState& state, const PageArea& area, bool use_active_page,
                       const char* file_name) {
    PixelImage image;
    const ImageError made = allocate_pixels(image, area.cx, area.cy);
    if (made != ImageError::none) return image_error_code(made);
    switch (platform_read_page_pixels(state, area, use_active_page, image)) {
        case PageAccess::done: break;
        case PageAccess::timed_out: return error_code::page_lock_timed_out;
        case PageAccess::failed: return error_code::image_too_large;
    }
    return image_error_code(platform_save_png_file(file_name, image));
}

}  // namespace

bool save_image_file(const char* file_name, int left, int top, int right, int bottom,
                     bool use_active_page, HWND window) {
    const bool asked = file_name == nullptr;
    std::string name;
    if (asked) {
        if (!platform_ask_save_file_name(name)) return false;
    } else {
        name = file_name;
    }
    WindowState& state = *current_window_state(window);
    const PageArea area = clamp_to_page(state.width, state.height, left, top, right, bottom);
    // A program that named the file reads the result; a user who chose it in
    // the dialog is told why nothing was saved. (The code is not recorded:
    // the menu's Save runs on the window thread, which leaves the record's
    // error code to the program's thread.)
    if (names_png_file(name)) {
        const int failure = save_page_area_png(state, area, use_active_page, name.c_str());
        if (failure != error_code::none && asked) platform_error_box(get_error_message(failure));
        return failure == error_code::none;
    }
    return platform_save_page_area(state, area, use_active_page, name.c_str(), asked);
}

void print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, HWND window) {
    platform_print_page_area(window, title, width_inches, left_margin, top_margin,
                             Box{left, top, right, bottom}, use_active_page);
}
