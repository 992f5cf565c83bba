#include "core/image_export.h"

#include <string>

#include "core/errors.h"
#include "core/image_names.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/page_area.h"
#include "core/print_layout.h"
#include "core/record_hold.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

// The record of the window a save or print names: the current window for a
// null handle, else an open window of this library found in the registry.
// Any other handle records error_code::not_a_window on the current window,
// when there is one, and gives null.
WindowState* export_target(const void* window) {
    if (!window) return current_window_state(nullptr);
    if (WindowState* state = registered_window_state(window)) return state;
    if (WindowState* current = current_window_or_null())
        record_error(*current, error_code::not_a_window);
    return nullptr;
}

// Writes `area` of a page as a PNG file; 0 when written, else the code of
// the error table that says why.
int save_page_area_png(WindowState& state, const PageArea& area, bool use_active_page,
                       const char* file_name) {
    PixelImage image;
    const ImageError made = allocate_pixels(image, area.cx, area.cy, NewPixels::unset);
    if (made != ImageError::none) return image_error_code(made);
    switch (platform_read_page_pixels(state, area, use_active_page, image)) {
        case PageAccess::done: break;
        case PageAccess::timed_out: return error_code::page_lock_timed_out;
        case PageAccess::failed: return error_code::image_too_large;
    }
    return image_error_code(platform_save_png_file(file_name, image));
}

}  // namespace

bool save_window_image(WindowState& state, const char* file_name, int left, int top, int right,
                       int bottom, bool use_active_page) {
    const bool asked = file_name == nullptr;
    std::string name;
    if (asked) {
        if (!platform_ask_save_file_name(state, name)) return false;
    } else {
        name = file_name;
    }
    const PageArea area = clamp_to_page(state.width, state.height, left, top, right, bottom);
    // A program that named the file reads the result; a user who chose it in
    // the dialog is told why nothing was saved. (A program's own call records
    // the code; the menu's Save runs on the window thread, which leaves the
    // record's error code to the program's thread.)
    int failure = error_code::none;
    if (names_png_file(name)) {
        failure = save_page_area_png(state, area, use_active_page, name.c_str());
        if (failure != error_code::none && asked) platform_error_box(get_error_message(failure));
    } else if (!platform_save_page_area(state, area, use_active_page, name.c_str(), asked)) {
        failure = error_code::file_not_written;
    }
    if (failure != error_code::none && !asked) record_error(state, failure);
    return failure == error_code::none;
}

bool print_window_image(WindowState& state, const char* title, double width_inches,
                        double left_margin, double top_margin, int left, int top, int right,
                        int bottom, bool use_active_page) {
    if (!print_arguments_valid(width_inches, left_margin, top_margin)) {
        record_error(state, error_code::bad_size);
        return false;
    }
    const PrintRequest request{title, width_inches, left_margin, top_margin};
    return platform_print_page_area(state, request, Box{left, top, right, bottom},
                                    use_active_page);
}

// The public calls resolve the window under the library lock, then let it go
// while the dialogs, the file and the printer are waited for: the record is
// held meanwhile, and what they touch (the pages, under the page lock, and
// the fixed fields) needs no library lock. The window comes as the public
// header declares it; the core only looks its address up among the
// registry's opaque handles.
bool save_image_file(const char* file_name, int left, int top, int right, int bottom,
                     bool use_active_page, struct HWND__* window) {
    const LibraryGuard guard;
    WindowState* state = export_target(window);
    if (!state) return false;
    const RecordHold hold(*state);
    const LibraryUnlock unlocked;
    return save_window_image(*state, file_name, left, top, right, bottom, use_active_page);
}

bool print_image(const char* title, double width_inches, double left_margin, double top_margin,
                 int left, int top, int right, int bottom, bool use_active_page,
                 struct HWND__* window) {
    const LibraryGuard guard;
    WindowState* state = export_target(window);
    if (!state) return false;
    const RecordHold hold(*state);
    const LibraryUnlock unlocked;
    return print_window_image(*state, title, width_inches, left_margin, top_margin, left, top,
                              right, bottom, use_active_page);
}
