// Opens and closes windows again and again, so that a script can read the
// process's resident size from the host between the rounds. Arguments:
//   window_cycles MODE WARM_UP CYCLES WIDTH HEIGHT
// MODE is one of:
//   library     open_window (captioned) then close_window(-1)
//   plain       no library: a thread of its own makes a window and four 32-bit
//               top-down DIB sections of the client area's size, each
//               selected into a memory DC (the pages as the library makes
//               them) and clears them, shows the window, which paints
//               itself from the first page, and runs its message loop; the
//               caller closes the window and waits for the thread to end
//   plain-window   the same without the four DIB sections: the window paints
//                  itself with a stock brush
//   plain-undestroyed  as plain, but the caller sends WM_DESTROY instead of
//                  WM_CLOSE: the thread ends its loop and ends, and the
//                  window, never passed to DestroyWindow, goes with its thread
//   plain-pages    only the four DIB sections in memory DCs, made, cleared
//                  and deleted on the calling thread, with no window
// After WARM_UP cycles it writes "warm" on stdout and waits for a line on
// stdin; after CYCLES more it writes "done" and waits for another line, then
// ends with status 0. Any failure ends it with another status.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics.h"

namespace {

constexpr int page_count = 4;

struct PlainPages {
    HDC dc[page_count] = {};
    HGDIOBJ saved[page_count] = {};
};

bool make_plain_pages(HDC like, int width, int height, PlainPages& pages) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    for (int page = 0; page < page_count; ++page) {
        pages.dc[page] = CreateCompatibleDC(like);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!pages.dc[page] || !bitmap || !bits) return false;
        pages.saved[page] = SelectObject(pages.dc[page], bitmap);
        if (!pages.saved[page]) return false;
        // Cleared as the library clears a new window's pages: every byte is
        // written, so the pages are resident.
        const RECT all{0, 0, width, height};
        FillRect(pages.dc[page], &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    return true;
}

void delete_plain_pages(PlainPages& pages) {
    for (int page = 0; page < page_count; ++page) {
        if (!pages.dc[page]) continue;
        if (pages.saved[page]) DeleteObject(SelectObject(pages.dc[page], pages.saved[page]));
        DeleteDC(pages.dc[page]);
    }
    pages = {};
}

struct PlainWindow {
    int width = 0;
    int height = 0;
    bool with_pages = true;
    bool destroyed = true;
    HANDLE ready = nullptr;
    HWND window = nullptr;
    bool made = false;
};

// The shown page of the plain window painted from: null for a window
// without pages, which paints with a stock brush.
thread_local HDC plain_shown_page = nullptr;

LRESULT CALLBACK plain_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC screen = BeginPaint(window, &paint);
        const RECT& area = paint.rcPaint;
        if (plain_shown_page)
            BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   plain_shown_page, area.left, area.top, SRCCOPY);
        else
            FillRect(screen, &area, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

const char plain_class[] = "WindowCyclesPlain";

DWORD WINAPI plain_window_thread(LPVOID argument) {
    PlainWindow& plain = *static_cast<PlainWindow*>(argument);
    RECT outer{0, 0, plain.width, plain.height};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    AdjustWindowRect(&outer, style, FALSE);
    HWND window = CreateWindowExA(0, plain_class, "cycles", style, 0, 0,
                                  outer.right - outer.left, outer.bottom - outer.top,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PlainPages pages;
    bool made = window != nullptr;
    if (made && plain.with_pages) {
        HDC window_dc = GetDC(window);
        made = window_dc && make_plain_pages(window_dc, plain.width, plain.height, pages);
        if (window_dc) ReleaseDC(window, window_dc);
        plain_shown_page = pages.dc[0];
    }
    if (made) {
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
    }
    plain.window = window;
    plain.made = made;
    SetEvent(plain.ready);
    if (made) {
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    } else if (window) {
        DestroyWindow(window);
    }
    plain_shown_page = nullptr;
    delete_plain_pages(pages);
    return 0;
}

bool plain_cycle(int width, int height, bool with_pages, bool destroyed) {
    PlainWindow plain;
    plain.width = width;
    plain.height = height;
    plain.with_pages = with_pages;
    plain.destroyed = destroyed;
    plain.ready = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!plain.ready) return false;
    HANDLE thread = CreateThread(nullptr, 0, plain_window_thread, &plain, 0, nullptr);
    if (!thread) return false;
    WaitForSingleObject(plain.ready, INFINITE);
    // The window belongs to its thread: that thread destroys it (WM_CLOSE
    // goes to DestroyWindow), or only ends its loop and leaves the window to
    // the end of the thread.
    if (plain.made) SendMessageA(plain.window, plain.destroyed ? WM_CLOSE : WM_DESTROY, 0, 0);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(plain.ready);
    return plain.made;
}

bool pages_cycle(int width, int height) {
    HDC screen = GetDC(nullptr);
    PlainPages pages;
    const bool made = screen && make_plain_pages(screen, width, height, pages);
    delete_plain_pages(pages);
    if (screen) ReleaseDC(nullptr, screen);
    return made;
}

bool library_cycle(int width, int height) {
    if (open_window(width, height, "cycles", 0, 0, false, false) < 0) return false;
    close_window(-1);
    return true;
}

void wait_for_host(const char* word) {
    std::printf("%s\n", word);
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin)) std::exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    const char* mode = argv[1];
    const int warm_up = std::atoi(argv[2]);
    const int cycles = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = plain_procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = plain_class;
    if (!RegisterClassExA(&wc)) return 2;

    bool (*cycle)(int, int) = nullptr;
    if (!std::strcmp(mode, "library")) cycle = library_cycle;
    else if (!std::strcmp(mode, "plain"))
        cycle = [](int w, int h) { return plain_cycle(w, h, true, true); };
    else if (!std::strcmp(mode, "plain-window"))
        cycle = [](int w, int h) { return plain_cycle(w, h, false, true); };
    else if (!std::strcmp(mode, "plain-undestroyed"))
        cycle = [](int w, int h) { return plain_cycle(w, h, true, false); };
    else if (!std::strcmp(mode, "plain-pages")) cycle = pages_cycle;
    else return 2;

    for (int i = 0; i < warm_up; ++i)
        if (!cycle(width, height)) return 3;
    wait_for_host("warm");
    for (int i = 0; i < cycles; ++i)
        if (!cycle(width, height)) return 3;
    wait_for_host("done");
    return 0;
}
