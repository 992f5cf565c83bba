#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace test {

WindowState& state_of(int number) {
    WindowState* state = current_window_state(window_handles.at(number));
    if (!state) throw std::runtime_error("window has no record");
    return *state;
}

bool wait_until(const std::function<bool()>& condition, DWORD timeout_ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start >= timeout_ms) return false;
        Sleep(1);
    }
}

void settle(WindowState& state) {
    PendingRepaint& pending = state.pending_repaint;
    wait_until([&] {
        EnterCriticalSection(&pending.lock);
        const bool idle = !pending.flush_queued && !pending.has_area;
        LeaveCriticalSection(&pending.lock);
        return idle;
    });
    // A message sent to the window thread returns after it has handled
    // everything queued before, the paint of the flushed area included.
    SendMessageA(state.hwnd, WM_NULL, 0, 0);
    UpdateWindow(state.hwnd);
    SendMessageA(state.hwnd, WM_NULL, 0, 0);
}

std::vector<COLORREF> page_pixels(WindowState& state, int page, const RECT& area) {
    std::vector<COLORREF> pixels;
    state.page_mutex.acquire(INFINITE);
    HDC dc = state.page_dc[page];
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x - origin.x, y - origin.y));
    state.page_mutex.release();
    return pixels;
}

COLORREF page_pixel(WindowState& state, int page, int x, int y) {
    return page_pixels(state, page, RECT{x, y, x + 1, y + 1}).front();
}

std::vector<COLORREF> screen_pixels(HWND window, const RECT& area) {
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

COLORREF screen_pixel(HWND window, int x, int y) {
    return screen_pixels(window, RECT{x, y, x + 1, y + 1}).front();
}

void paint_page(WindowState& state, int page, COLORREF color) {
    state.page_mutex.acquire(INFINITE);
    HDC dc = state.page_dc[page];
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    HBRUSH brush = CreateSolidBrush(color);
    const RECT all{-origin.x, -origin.y, state.width - origin.x, state.height - origin.y};
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    const bool clipped = GetClipRgn(dc, clip) == 1;
    SelectClipRgn(dc, nullptr);
    FillRect(dc, &all, brush);
    SelectClipRgn(dc, clipped ? clip : nullptr);
    DeleteObject(clip);
    DeleteObject(brush);
    state.page_mutex.release();
}

std::string program_folder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

Child::Child(const std::string& command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    std::string line = command_line;
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        process_ = info.hProcess;
        id_ = info.dwProcessId;
        CloseHandle(info.hThread);
    }
}

Child::~Child() {
    if (!process_) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
    CloseHandle(process_);
}

long Child::wait(DWORD timeout_ms) {
    if (!process_ || WaitForSingleObject(process_, timeout_ms) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    return static_cast<long>(status);
}

bool Child::running() { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

namespace {

struct WindowSearch {
    DWORD process_id;
    const char* class_name;
    const char* title;
    HWND found;
    bool visible_only = true;
};

BOOL CALLBACK match_window(HWND window, LPARAM data) {
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.process_id) return TRUE;
    char text[256];
    GetClassNameA(window, text, sizeof text);
    if (lstrcmpA(text, search.class_name) != 0) return TRUE;
    if (search.title) {
        GetWindowTextA(window, text, sizeof text);
        if (lstrcmpA(text, search.title) != 0) return TRUE;
    }
    if (search.visible_only && !IsWindowVisible(window)) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

HWND find_process_window(DWORD process_id, const char* class_name, const char* title,
                         DWORD timeout_ms) {
    WindowSearch search{process_id, class_name, title, nullptr};
    wait_until([&] {
        EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeout_ms);
    return search.found;
}

HWND find_created_window(DWORD process_id, const char* class_name, const char* title,
                         DWORD timeout_ms) {
    WindowSearch search{process_id, class_name, title, nullptr, false};
    wait_until([&] {
        EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeout_ms);
    return search.found;
}

ClientPicture capture_client(HWND window) {
    ClientPicture picture;
    RECT client{};
    if (!GetClientRect(window, &client)) return picture;
    picture.width = client.right;
    picture.height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ kept = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixel = static_cast<const std::uint32_t*>(bits);
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const std::uint32_t p = pixel[i];  // 0x00RRGGBB
        picture.pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
    SelectObject(memory, kept);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return picture;
}

void run_host_program(const std::string& command_line, DWORD timeout_ms) {
    // Wine starts a Linux program but hands back no process handle for it, so
    // its end cannot be waited for directly: a shell runs it and then writes
    // its exit status into a marker file, which this side polls for. (For the
    // same reason Child::started() says nothing about such a program.)
    static LONG calls = 0;
    const std::string marker = "/tmp/host-program-" + std::to_string(GetCurrentProcessId()) +
                               "-" + std::to_string(InterlockedIncrement(&calls));
    std::string marker_path = "Z:" + marker;  // Wine's drive for the Linux root
    for (char& c : marker_path)
        if (c == '/') c = '\\';
    DeleteFileA(marker_path.c_str());
    Child program("/bin/sh -c \"" + command_line + "; echo $? >" + marker + ".part; mv " +
                  marker + ".part " + marker + "\"");
    const bool ended = wait_until(
        [&] { return GetFileAttributesA(marker_path.c_str()) != INVALID_FILE_ATTRIBUTES; },
        timeout_ms);
    int status = -1;
    if (ended) std::ifstream(marker_path) >> status;
    DeleteFileA(marker_path.c_str());
    ASSERT_TRUE(ended) << command_line << ": did not end within " << timeout_ms << " ms";
    ASSERT_EQ(status, 0) << command_line;
}

void type_keys(HWND window, const std::string& keys) {
    // The X window behind a top-level window, as the X11 driver records it.
    const auto x_window = reinterpret_cast<UINT_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    ASSERT_NE(x_window, 0u) << "no X window for this window";
    const std::string id = std::to_string(x_window);
    run_host_program("/usr/bin/xdotool windowfocus --sync " + id);
    // With no window manager, X focus alone does not move Wine's keyboard
    // focus away from another of its windows: make the window the foreground
    // window as well.
    SetForegroundWindow(window);
    ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == window; }))
        << "the window did not become the foreground window";
    run_host_program("/usr/bin/xdotool key --delay 20 " + keys);
}

}  // namespace test
