// A program that tests start to watch how the library ends a process.
// The scenario is the first argument:
//   draw-before-open    draws with no window ever opened
//   draw-after-close    opens windows 0 and 1, closes 1, then draws
//   wait-close-exits    opens a close_exits window and waits in read_key
//   class-taken         takes the window class name first, then opens a window
// Exit statuses other than the library's own 0 tell the test what went wrong.
#include <windows.h>

#include <cstring>

#include "graphics.h"

int main(int argc, char** argv) {
    const char* scenario = argc > 1 ? argv[1] : "";
    if (!std::strcmp(scenario, "draw-before-open")) {
        draw_line(0, 0, 10, 10);
        return 3;  // not reached: the library ends the process
    }
    if (!std::strcmp(scenario, "draw-after-close")) {
        open_window(160, 120, "first", 0, 0, false, false);
        open_window(160, 120, "second", 200, 0, false, false);
        close_window(1);
        fill_bar(0, 0, 5, 5);
        return 3;
    }
    if (!std::strcmp(scenario, "wait-close-exits")) {
        open_window(160, 120, "closes", 0, 0, false, true);
        read_key();
        return 4;  // a key instead of the close control
    }
    if (!std::strcmp(scenario, "class-taken")) {
        WNDCLASSEXA taken{};
        taken.cbSize = sizeof taken;
        taken.lpfnWndProc = DefWindowProcA;
        taken.lpszClassName = "GrivoLibrary";
        if (!RegisterClassExA(&taken)) return 5;
        const int number = open_window(160, 120, "never", 0, 0, false, false);
        return number == -1 ? 0 : 6;
    }
    return 2;
}
