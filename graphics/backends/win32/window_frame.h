// The frame of a graphics window: its class, styles, outer size and the
// commands appended to its system menu.
#ifndef GRAPHICS_BACKENDS_WIN32_WINDOW_FRAME_H
#define GRAPHICS_BACKENDS_WIN32_WINDOW_FRAME_H

#include <windows.h>

extern const char window_class_name[];  // "GrivoLibrary"

constexpr DWORD captioned_window_style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD captionless_window_style = WS_POPUP | WS_DLGFRAME;

// System-menu command ids.
constexpr UINT command_print_2_inches = 1;
constexpr UINT command_print_4_5_inches = 2;
constexpr UINT command_print_7_inches = 3;
constexpr UINT command_save_image = 4;

struct SystemMenuEntry {
    UINT flags;      // MF_SEPARATOR or MF_STRING
    UINT id;         // 0 for separators
    const char* text;
};
extern const SystemMenuEntry system_menu_entries[6];

DWORD window_style_for(const char* title);

// Outer size for a client area of width x height inside a dialog frame of
// frame_x by frame_y pixels per side, under a caption of caption_height.
SIZE window_outer_size(int width, int height, int caption_height, int frame_x, int frame_y);

// Registers the window class once per process; later calls return true.
bool library_attach_detach(HINSTANCE instance, int reason);

// Registers "GrivoLibrary"; shows the system's reason and returns false on failure.
bool register_window_class();

#endif
