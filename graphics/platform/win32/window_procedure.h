// The procedure of every graphics window and its paint and destroy handlers.
#ifndef GRAPHICS_PLATFORM_WIN32_WINDOW_PROCEDURE_H
#define GRAPHICS_PLATFORM_WIN32_WINDOW_PROCEDURE_H

#include <windows.h>

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// WM_PAINT: copies the invalid area from the visual page.
void paint_window(HWND window);

// WM_DESTROY: releases the pages and the font, closes the events, ends the loop.
void release_window_resources(HWND window);

// Thread routine of every window thread; the argument is the WindowState,
// whose platform part the thread makes and releases.
DWORD WINAPI window_thread_main(LPVOID record);

#endif
