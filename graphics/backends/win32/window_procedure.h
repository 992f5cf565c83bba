// The procedure of every graphics window and its paint and destroy handlers.
#ifndef GRAPHICS_BACKENDS_WIN32_WINDOW_PROCEDURE_H
#define GRAPHICS_BACKENDS_WIN32_WINDOW_PROCEDURE_H

#include <windows.h>

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// WM_PAINT: copies the invalid area from the visual page.
void paint_window(HWND window);

struct WindowState;

// WM_DESTROY (and the end of a loop that ended otherwise): releases the pages
// and drawing objects and marks the window closed, waking a waiting read_key.
void release_window_resources(WindowState& state);

// Thread routine of every window thread; the argument is the WindowState,
// whose platform part the thread makes and releases.
DWORD WINAPI window_thread_main(LPVOID record);

#endif
