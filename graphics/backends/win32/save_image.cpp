// Asking for the name of a saved picture, and writing a file whole.
#include <string>

#include "core/image_names.h"
#include "backends/win32/whole_file.h"
#include "backends/win32/win32_backend.h"

#include <commdlg.h>

namespace {

constexpr DWORD save_dialog_flags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;

}  // namespace

bool win32_ask_save_file_name(WindowState&, std::string& name) {
    char buffer[261] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the 76-byte layout
    // Label and pattern pairs, each ended by a null, with the literal's own terminator closing the
    // list; entry 1 is the bitmap choice and entry 2 the PNG choice that is tested once the dialog
    // returns.
    dialog.lpstrFilter = "Bitmap files (*.bmp)\0*.BMP\0PNG files (*.png)\0*.PNG\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.Flags = save_dialog_flags;
    if (!GetSaveFileNameA(&dialog)) return false;
    name = name_for_save_choice(buffer, dialog.nFilterIndex == 2);
    return true;
}

bool win32_write_file(const char* name, const void* bytes, std::size_t count) {
    WholeFile file(name);
    // Each step runs only when the one before succeeded; on a false result the WholeFile
    // destructor closes the temporary file, which removes it, and the target stays as it was.
    return file.opened() && file.write(bytes, count) && file.commit();
}
