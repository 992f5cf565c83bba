/*
 * Shows an error message box holding either the given text or, when it is null, the system's
 * wording of the calling thread's last error code.
 */
#include <windows.h>

#include "core/backend.h"

void win32_error_box(const char* text) {
    if (text) {
        MessageBoxA(nullptr, text, "Error", MB_ICONERROR);
        return;
    }
    // The code is read first, before any other call can overwrite it; if FormatMessageA gives no
    // text, the box shows an empty message.
    const DWORD code = GetLastError();
    char* message = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_ALLOCATE_BUFFER,
                   nullptr, code, LANG_USER_DEFAULT,
                   reinterpret_cast<char*>(&message), 0, nullptr);
    MessageBoxA(nullptr, message ? message : "", "Error", MB_ICONERROR);
    if (message) LocalFree(message);
}
