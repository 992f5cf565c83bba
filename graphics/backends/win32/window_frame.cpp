/*
 * Registers the window class and supplies the style, outer size and system-menu entries a window
 * is made with. library_attach_detach stores the module instance before register_window_class uses
 * it. window_outer_size adds a dialog frame to each side and the caption once.
 */
#include "backends/win32/window_frame.h"

#include "core/backend.h"
#include "backends/win32/platform_globals.h"
#include "backends/win32/window_procedure.h"

const char window_class_name[] = "GrivoLibrary";

// Appended to the system menu in this order: the image commands between two separators.
const SystemMenuEntry system_menu_entries[6] = {
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, command_save_image, "Save image as..."},
    {MF_STRING, command_print_2_inches, "Print 2\" wide..."},
    {MF_STRING, command_print_4_5_inches, "Print 4.5\" wide..."},
    {MF_STRING, command_print_7_inches, "Print 7\" wide..."},
    {MF_SEPARATOR, 0, nullptr},
};

DWORD window_style_for(const char* title) {
    return title && *title ? captioned_window_style : captionless_window_style;
}

SIZE window_outer_size(int width, int height, int caption_height, int frame_x, int frame_y) {
    // For example, a 640 x 480 client area with 3-pixel frames and a 23-pixel caption gives 646 x
    // 509.
    return SIZE{width + 2 * frame_x, height + 2 * frame_y + caption_height};
}

bool register_window_class() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // CS_DBLCLKS lets the window receive double-click messages.
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = window_procedure;
    wc.hInstance = platform_globals.module_instance;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = window_class_name;
    if (!RegisterClassExA(&wc)) {
        // A null text shows the system's reason for the failed registration.
        platform_error_box(nullptr);
        return false;
    }
    return true;
}

bool library_attach_detach(HINSTANCE instance, int reason) {
    // The flag is set on the first call, whatever its reason or outcome, so every later call
    // returns true at once.
    if (platform_globals.attached) return true;
    platform_globals.attached = true;
    if (reason != DLL_PROCESS_ATTACH) return true;
    platform_globals.module_instance = instance;
    return register_window_class();
}
