#include <string>

#include "graphics.h"
#include "image/bmp_file.h"
#include "image/packed_dib.h"
#include "image/page_copy.h"
#include "window/window_state.h"

#include <commdlg.h>

namespace {

constexpr DWORD save_dialog_flags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;

// Asks for a file name with the save dialog; false when the user cancels.
bool ask_file_name(std::string& name) {
    char buffer[261] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the 76-byte layout
    dialog.lpstrFilter = "Bitmap files (*.bmp)\0*.BMP\0";
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.Flags = save_dialog_flags;
    if (!GetSaveFileNameA(&dialog)) return false;
    name = bmp_name_for_choice(buffer);
    return true;
}

}  // namespace

bool save_image_file(const char* file_name, int left, int top, int right, int bottom,
                     bool use_active_page, HWND window) {
    const bool asked = file_name == nullptr;
    std::string name;
    if (asked) {
        if (!ask_file_name(name)) return false;
    } else {
        name = file_name;
    }

    WindowState& state = *current_window_state(window);
    state.page_mutex.acquire(page_lock_timeout_ms);
    HDC page = state.page_dc[use_active_page ? state.active_page.load() : state.visual_page.load()];
    PageCopy copy;
    HGLOBAL dib = nullptr;
    WORD result = bmp_no_dib;
    DWORD reason = ERROR_INVALID_WINDOW_HANDLE;  // the pages are gone
    if (page) {
        copy = copy_page_area(page, clamp_to_page(state.width, state.height, left, top, right,
                                                  bottom));
        dib = bitmap_to_packed_dib(copy.bitmap, nullptr);
        result = write_packed_dib(dib, name.c_str());
        reason = dib ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY;
    }
    state.page_mutex.release();
    if (dib) free_packed_dib(dib);
    release_page_copy(copy);

    if (result == bmp_written) return true;
    // A program that named the file reads the result; a user who chose it in
    // the dialog is told why nothing was saved.
    if (asked) {
        SetLastError(reason);
        error_box(nullptr);
    }
    return false;
}
