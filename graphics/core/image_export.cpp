#include <string>

#include "core/errors.h"
#include "core/library_state.h"
#include "core/page_area.h"
#include "graphics.h"
#include "platform/platform.h"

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
    // the dialog is told why nothing was saved.
    if (platform_save_page_area(state, area, use_active_page, name.c_str(), asked)) return true;
    record_error(state, error_code::file_not_written);
    return false;
}

void print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, HWND window) {
    platform_print_page_area(window, title, width_inches, left_margin, top_margin,
                             Box{left, top, right, bottom}, use_active_page);
}
