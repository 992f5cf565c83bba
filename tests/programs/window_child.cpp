// A program that tests start to watch how the library ends a process.
// The scenario is the first argument:
//   draw-before-open    draws with no window ever opened
//   draw-after-close    opens windows 0 and 1, closes 1, then draws
//   wait-close-exits    opens a close_exits window and waits in read_key
//   class-taken         takes the window class name first, then opens a window
//   foreign-handles     saves and prints with handles that are no open window
//                       of the library; all must fail with -17 recorded
//   close-while-reading closes the window from another thread while the
//                       main thread waits in read_key
//   read-while-closing  waits in read_key on another thread while the main
//                       thread closes the window
//   close-all-while-drawing  draws on the main thread in window 0 of ten
//                       while another thread closes every window; the
//                       drawing that follows finds no current window, and
//                       the process ends while that thread still closes
//   long-title          opens a window with a 40,000-character title
//   exit-with-windows   returns from main with busy windows open; an exit
//                       handler that runs after the library's checks that no
//                       window thread is left running
//   save-until-closed FOLDER [NAME]   opens a close_exits window and saves
//                       it into FOLDER\NAME (picture.bmp unless given) again
//                       and again until the process is ended through the
//                       close control
//   print-without-printer  prints on a machine with no printer; status 0
//                       when print_image returns false and records
//                       GRAPHICS_ERROR_NO_PRINTER
//   pages-not-had       opens a window, then one whose pages are more than
//                       the core's page memory limit allows; status 0 when
//                       the second open returns -1 (after its box) and the
//                       first window has GRAPHICS_ERROR_PAGE_MEMORY recorded
// Exit statuses other than the library's own 0 tell the test what went wrong.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/backend.h"  // set_page_memory_limit
#include "graphics.h"

namespace {

// Saving and printing with `window` must fail and record -17 each time (a
// different code is recorded before each call so that each is seen).
int expect_refused(HWND window, int status) {
    set_line_style(99, 0, 1);  // records -11
    if (save_image_file("refused.bmp", 0, 0, 10, 10, true, window)) return status;
    if (get_error_code() != -17) return status + 1;
    set_line_style(99, 0, 1);
    if (print_image("refused", 2.0, 0.5, 0.5, 0, 0, 10, 10, true, window)) return status + 2;
    if (get_error_code() != -17) return status + 3;
    if (GetFileAttributesA("refused.bmp") != INVALID_FILE_ATTRIBUTES) return status + 4;
    return 0;
}

LRESULT CALLBACK foreign_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcA(window, message, wparam, lparam);
}

int foreign_handles() {
    const int closed = open_window(120, 90, "closed", 0, 0, false, false);
    HWND closed_window = FindWindowA("GrivoLibrary", "closed");
    close_window(closed);
    open_window(200, 100, "a", 0, 0, false, false);

    // A window of this program's own, with user data of its own.
    WNDCLASSA own{};
    own.lpfnWndProc = foreign_procedure;
    own.lpszClassName = "ForeignWindow";
    RegisterClassA(&own);
    HWND foreign = CreateWindowA("ForeignWindow", "foreign", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    static long user_data[64] = {0x12345678};
    SetWindowLongPtrA(foreign, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(user_data));
    HWND destroyed = CreateWindowA("ForeignWindow", "gone", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                   nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(destroyed);

    if (!closed_window) return 9;
    if (int status = expect_refused(GetDesktopWindow(), 10)) return status;
    if (int status = expect_refused(closed_window, 20)) return status;
    if (int status = expect_refused(foreign, 30)) return status;
    if (int status = expect_refused(destroyed, 40)) return status;
    if (int status = expect_refused(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x4321)), 50))
        return status;
    DestroyWindow(foreign);
    return 0;
}

int close_while_reading() {
    open_window(160, 120, "reading", 0, 0, false, false);
    std::thread closer([] {
        Sleep(300);
        close_window(-1);
    });
    const int key = read_key();
    closer.join();
    return key == 0 ? 0 : 7;
}

int read_while_closing() {
    open_window(160, 120, "reading", 0, 0, false, false);
    std::atomic<int> key{-1000};
    std::thread reader([&] { key = read_key(); });
    Sleep(300);
    close_window(-1);
    reader.join();
    return key == 0 ? 0 : 7;
}

int close_all_while_drawing() {
    for (int n = 0; n < 10; ++n) open_window(320, 240, "drawing", 20 * n, 0, false, false);
    set_current_window(0);  // closed first: the others are still closing at the exit
    std::thread closer([] {
        Sleep(300);
        close_window(-2);
    });
    closer.detach();
    for (int i = 0;; ++i) {
        set_draw_color(i % 16);
        draw_line(0, i % 240, 319, 239 - i % 240);
        fill_bar(i % 300, 10, i % 300 + 20, 40);
        put_pixel(i % 320, 120, 14);
        draw_circle(160, 120, i % 100);
    }
}

int long_title() {
    const std::string title(40000, 't');
    const int number = open_window(160, 120, title.c_str(), 0, 0, false, false);
    if (number < 0) return 7;
    HWND window = FindWindowA("GrivoLibrary", nullptr);
    if (!window) return 8;
    return GetWindowTextLengthA(window) == 4095 ? 0 : 9;
}

std::vector<HANDLE> window_threads;

void check_window_threads_ended() {
    for (HANDLE thread : window_threads)
        if (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) ExitProcess(7);
}

int exit_with_windows() {
    std::atexit(check_window_threads_ended);  // runs after the library's handler
    for (int i = 0; i < 3; ++i) {
        const std::string title = "busy " + std::to_string(i);
        open_window(200, 150, title.c_str(), 40 * i, 0, false, false);
        HWND window = FindWindowA("GrivoLibrary", title.c_str());
        if (!window) return 8;
        const DWORD id = GetWindowThreadProcessId(window, nullptr);
        window_threads.push_back(OpenThread(SYNCHRONIZE, FALSE, id));
        for (int line = 0; line < 200; ++line) draw_line(0, line % 150, 199, 149 - line % 150);
        for (int move = 0; move < 50; ++move)
            PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(move, move));
    }
    return 0;  // with the three windows open and their threads busy
}

int save_until_closed(const char* folder, const char* file_name) {
    open_window(640, 480, "saving", 0, 0, false, true);
    set_fill_style(1, 12);
    fill_bar(10, 10, 600, 400);
    const std::string name = std::string(folder) + "\\" + file_name;
    for (;;) save_image_file(name.c_str(), 0, 0, 639, 479, true, nullptr);
}

int print_without_printer() {
    if (open_window(120, 90, "no printer", 0, 0, false, false) != 0) return 9;
    fill_bar(0, 0, 60, 40);
    const bool printed = print_image("no printer", 2.0, 0.5, 0.5, 0, 0, 119, 89, true, nullptr);
    const int code = get_error_code();
    close_window(-2);
    std::printf("print_image returned %s and recorded %d (%s)\n", printed ? "true" : "false",
                code, get_error_message(code));
    if (printed) return 10;
    return code == GRAPHICS_ERROR_NO_PRINTER ? 0 : 11;
}

}  // namespace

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
    if (!std::strcmp(scenario, "pages-not-had")) {
        const int first = open_window(64, 48, "first", 0, 0, false, false);
        if (first < 0) return 7;
        set_page_memory_limit(std::size_t{4} * 4 * 64 * 48);
        if (open_window(200, 150, "too big", 0, 0, false, false) != -1) return 8;
        set_current_window(first);
        return get_error_code() == GRAPHICS_ERROR_PAGE_MEMORY ? 0 : 9;
    }
    if (!std::strcmp(scenario, "foreign-handles")) return foreign_handles();
    if (!std::strcmp(scenario, "close-while-reading")) return close_while_reading();
    if (!std::strcmp(scenario, "read-while-closing")) return read_while_closing();
    if (!std::strcmp(scenario, "close-all-while-drawing")) return close_all_while_drawing();
    if (!std::strcmp(scenario, "long-title")) return long_title();
    if (!std::strcmp(scenario, "exit-with-windows")) return exit_with_windows();
    if (!std::strcmp(scenario, "save-until-closed") && argc > 2) return save_until_closed(argv[2], argc > 3 ? argv[3] : "picture.bmp");
    if (!std::strcmp(scenario, "print-without-printer")) return print_without_printer();
    return 2;
}
