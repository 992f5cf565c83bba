// Runs one example program briefly, as a user would: waits for its window,
// checks that something has been drawn in it, lets it run a little longer,
// types Escape into it and expects it to end with status 0.
//
//   example_runner PROGRAM TITLE
//
// Exit status 0 when all of that held; otherwise 1, with the reason printed.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

struct Search {
    DWORD process_id;
    const char* title;
    HWND found;
};

BOOL CALLBACK match(HWND window, LPARAM data) {
    Search& search = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (owner != search.process_id || !IsWindowVisible(window) ||
        lstrcmpA(text, search.title) != 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

HWND wait_for_window(DWORD process_id, const char* title, HANDLE process) {
    Search search{process_id, title, nullptr};
    for (int i = 0; i < 1000 && !search.found; ++i) {
        if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return nullptr;
        EnumWindows(match, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(10);
    }
    return search.found;
}

// Distinct colours on a grid of the client area as it is on the screen.
std::size_t colours_shown(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    std::set<COLORREF> seen;
    HDC dc = GetDC(window);
    for (LONG y = 0; y < client.bottom; y += 4)
        for (LONG x = 0; x < client.right; x += 4) seen.insert(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return seen.size();
}

int fail(const char* program, const char* reason, HANDLE process) {
    std::printf("example_runner: %s: %s\n", program, reason);
    if (process) TerminateProcess(process, 99);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: example_runner PROGRAM TITLE\n");
        return 2;
    }
    const char* program = argv[1];
    const char* title = argv[2];
    std::string line = std::string("\"") + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return fail(program, "could not be started", nullptr);
    CloseHandle(info.hThread);

    HWND window = wait_for_window(info.dwProcessId, title, info.hProcess);
    if (!window) return fail(program, "no window with the expected title appeared", info.hProcess);

    // Give it time to draw (and an animation a few frames).
    bool drawn = false;
    for (int i = 0; i < 100 && !drawn; ++i) {
        Sleep(20);
        drawn = colours_shown(window) >= 2;
    }
    if (!drawn) return fail(program, "its window shows nothing drawn", info.hProcess);
    Sleep(300);
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0)
        return fail(program, "ended before Escape was typed", nullptr);

    // A posted key goes through the window thread's translation like a typed
    // one: the program sees the Escape character.
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0)
        return fail(program, "did not end within 10 s of Escape", info.hProcess);
    DWORD status = 1;
    GetExitCodeProcess(info.hProcess, &status);
    CloseHandle(info.hProcess);
    if (status != 0) return fail(program, "ended with a non-zero status", nullptr);
    std::printf("example_runner: %s drew its window and ended on Escape with status 0\n", program);
    return 0;
}
