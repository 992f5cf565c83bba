// Asking for the name of a saved picture, and saving a page rectangle as a
// BMP file.
#include <string>

#include "core/bmp_format.h"
#include "core/image_names.h"
#include "core/backend.h"
#include "backends/win32/bmp_writer.h"
#include "backends/win32/packed_dib.h"
#include "backends/win32/page_copy.h"

#include <commdlg.h>

namespace {

constexpr DWORD save_dialog_flags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;

}  // namespace

bool platform_ask_save_file_name(std::string& name) {
    char buffer[261] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the 76-byte layout
    dialog.lpstrFilter = "Bitmap files (*.bmp)\0*.BMP\0PNG files (*.png)\0*.PNG\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.Flags = save_dialog_flags;
    if (!GetSaveFileNameA(&dialog)) return false;
    name = name_for_save_choice(buffer, dialog.nFilterIndex == 2);
    return true;
}

bool platform_save_page_area(WindowState& state, const PageArea& area, bool use_active_page,
                             const char* file_name, bool report_failure) {
    // The lock is held only while the copy is taken, not while the file is
    // written.
    PageCopy copy = copy_window_page(state, area, use_active_page);
    HGLOBAL dib = nullptr;
    WORD result = bmp_no_dib;
    DWORD reason = ERROR_INVALID_WINDOW_HANDLE;  // the pages are gone
    if (copy.dc) {
        dib = bitmap_to_packed_dib(copy.bitmap, nullptr);
        result = write_packed_dib(dib, file_name);
        reason = dib ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY;
    }
    if (dib) free_packed_dib(dib);
    release_page_copy(copy);

    if (result == bmp_written) return true;
    if (report_failure) {
        SetLastError(reason);
        platform_error_box(nullptr);
    }
    return false;
}
