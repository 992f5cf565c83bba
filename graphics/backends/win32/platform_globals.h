// The platform's process-wide data, in one place (the core's is in
// core/library_state.h).
#ifndef GRAPHICS_BACKENDS_WIN32_PLATFORM_GLOBALS_H
#define GRAPHICS_BACKENDS_WIN32_PLATFORM_GLOBALS_H

#include <windows.h>

#include <commdlg.h>

#include <atomic>

// The print dialog call that printing makes (the platform's PrintDlgA);
// replaceable so that a program can stand in for the user or the printers.
using PrintDialogFunction = BOOL(WINAPI*)(LPPRINTDLGA);

struct PlatformGlobals {
    // Window class: registered once, by the first open_window.
    bool attached = false;
    HINSTANCE module_instance = nullptr;

    // The print dialog's record for the whole process: empty until the first
    // print finds the default printer, then the printer last chosen. Used
    // only while the process-wide print lock is held.
    PRINTDLGA print_dialog_record{};
    PrintDialogFunction print_dialog_function = PrintDlgA;
    // The thread printing now, 0 when none: a print asked for again on that
    // thread (from its own dialog) is dropped.
    std::atomic<DWORD> print_owner{0};
};

extern PlatformGlobals platform_globals;

#endif
