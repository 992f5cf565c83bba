/*
 * Shows modal error boxes and maps a window's error code, 0 down to -15, to a fixed message.
 */
#include "graphics.h"
#include "window/window_state.h"

const char* const error_messages[16] = {
    "No error",
    "Graphics not installed",
    "Graphics hardware not detected",
    "Device driver not found",
    "Invalid device driver file",
    "Insufficient memory to load driver",
    "Out of memory in scan fill",
    "Out of memory in flood fill",
    "Font file not found",
    "Not enough meory to load font",
    "Invalid mode for selected driver",
    "Graphics error",
    "Graphics I/O error",
    "Invalid font file",
    "Invalid font number",
    "Invalid device number",
};

void error_box(const char* text) {
    if (text) {
        MessageBoxA(nullptr, text, "Error", MB_ICONERROR);
        return;
    }
    const DWORD code = GetLastError();
    char* message = nullptr;
    // ALLOCATE_BUFFER makes the system allocate the text and store its address in message, hence
    // the pointer-to-pointer cast; LocalFree releases it below.
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_ALLOCATE_BUFFER,
                   nullptr, code, LANG_USER_DEFAULT,
                   reinterpret_cast<char*>(&message), 0, nullptr);
    // When formatting fails, message stays null and the box shows empty text.
    MessageBoxA(nullptr, message ? message : "", "Error", MB_ICONERROR);
    if (message) LocalFree(message);
}

int get_error_code() { return current_window_state(nullptr)->error_code; }

const char* get_error_message(int code) {
    // Valid codes are zero or negative and are negated to index the table: -14 reads entry 14,
    // "Invalid font number".
    if (code > 0 || code < -15) return "Unknown error code";
    return error_messages[-code];
}
