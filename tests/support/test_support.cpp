/*
 * Windows-side test helpers built on the core's window records and GDI. Pages are reached under
 * PagesHeld and the pending repaint under its RepaintGuard. settle waits until the window thread
 * has flushed and painted, so screen reads can be compared with page reads; snapshots copy whole
 * areas through a DIB. Folder, Child and run_host_program give tests a scratch directory and child
 * processes, and focus and input reach the X server through xdotool.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace test {

WindowState& state_of(int number) {
    // at() throws for a number past the handle table, and a handle without a record throws as
    // well.
    WindowState* state = current_window_state(library.window_handles.at(static_cast<std::size_t>(number)));
    if (!state) throw std::runtime_error("window has no record");
    return *state;
}

HDC page_dc(WindowState& state, int page) {
    // The page is brought up to date under the hold, which ends on return.
    const PagesHeld hold(state);
    return bring_page_up_to_date(state, page);
}

void bring_all_pages_up_to_date(WindowState& state) {
    const PagesHeld hold(state);
    for (int page = 0; page < page_count; ++page) bring_page_up_to_date(state, page);
}

bool repaint_pending(WindowState& state) {
    PendingRepaint& pending = platform(state).pending_repaint;
    const RepaintGuard guard(pending);
    // A repaint is pending while an area waits or a flush is queued; both are read under the
    // repaint guard, so they are seen together.
    return pending.has_area || pending.flush_queued;
}

void set_flush_queued(WindowState& state, bool queued) {
    PendingRepaint& pending = platform(state).pending_repaint;
    const RepaintGuard guard(pending);
    pending.flush_queued = queued;
}

bool pending_area(WindowState& state, RECT& area) {
    PendingRepaint& pending = platform(state).pending_repaint;
    const RepaintGuard guard(pending);
    // The area is copied even when has_area is false, so callers must check the result first.
    area = RECT{pending.area.left, pending.area.top, pending.area.right, pending.area.bottom};
    return pending.has_area;
}

void set_active_page(WindowState& state, int page) {
    const PagesHeld hold(state);
    state.active_page = page;
}

WindowState& WindowTest::open(int width, int height, bool double_buffer, const char* title) {
    number = open_window(width, height, title, 0, 0, double_buffer, false);
    EXPECT_GE(number, 0);
    if (number < 0) throw std::runtime_error("window did not open");
    state = &state_of(number);
    return *state;
}

bool wait_until(const std::function<bool()>& condition, DWORD timeout_ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps; the
        // condition runs at least once.
        if (GetTickCount() - start >= timeout_ms) return false;
        Sleep(1);
    }
}

void settle(WindowState& state) {
    wait_until([&] { return !repaint_pending(state); });
    // A message sent to the window thread returns after it has handled
    // everything queued before, the paint of the flushed area included.
    SendMessageA(window_handle(state), WM_NULL, 0, 0);
    // UpdateWindow paints any remaining invalid area at once, and the second round trip lets the
    // window thread finish what that caused before any pixels are read.
    UpdateWindow(window_handle(state));
    SendMessageA(window_handle(state), WM_NULL, 0, 0);
}

void expect_screen_shows_page(WindowState& state, int page) {
    settle(state);
    const RECT all{0, 0, state.width, state.height};
    EXPECT_EQ(screen_pixels(window_handle(state), all), page_pixels(state, page, all));
}

std::vector<COLORREF> page_pixels(WindowState& state, int page, const RECT& area) {
    std::vector<COLORREF> pixels;
    const PagesHeld hold(state);
    HDC dc = raw_page_dc(state, page);
    POINT origin;
    // GetPixel takes logical coordinates, so the viewport origin is subtracted: with origin (10,
    // 5), device pixel (0, 0) is read at (-10, -5).
    GetViewportOrgEx(dc, &origin);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x - origin.x, y - origin.y));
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
    const PagesHeld hold(state);
    HDC dc = raw_page_dc(state, page);
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    HBRUSH brush = CreateSolidBrush(color);
    const RECT all{-origin.x, -origin.y, state.width - origin.x, state.height - origin.y};
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn gives 1 only when a clip region is selected. The clip is lifted so the fill
    // reaches the whole page, then put back, or removed again when there was none.
    const bool clipped = GetClipRgn(dc, clip) == 1;
    SelectClipRgn(dc, nullptr);
    FillRect(dc, &all, brush);
    SelectClipRgn(dc, clipped ? clip : nullptr);
    // SelectClipRgn keeps its own copy of the region, so the region and the brush can be deleted
    // here.
    DeleteObject(clip);
    DeleteObject(brush);
}

void paint_test_pattern(WindowState& state, int page, int seed) {
    std::vector<DWORD> pixels(static_cast<size_t>(state.width) * state.height);
    for (int y = 0; y < state.height; ++y)
        for (int x = 0; x < state.width; ++x)
            pixels[static_cast<size_t>(y) * state.width + x] =
                (static_cast<DWORD>(x * 7 + seed) & 0xFF) << 16 |
                (static_cast<DWORD>(y * 11 + seed * 3) & 0xFF) << 8 |
                (static_cast<DWORD>(x * 3 + y * 5 + seed) & 0xFF);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = state.width;
    // A negative height makes the DIB top-down, so row 0 is the top row.
    info.bmiHeader.biHeight = -state.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const PagesHeld hold(state);
    HDC dc = raw_page_dc(state, page);
    POINT origin;
    // The viewport origin moves to (0, 0) so that destination (0, 0) is the page's corner, and it
    // is restored after the copy.
    SetViewportOrgEx(dc, 0, 0, &origin);
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    const bool clipped = GetClipRgn(dc, clip) == 1;
    SelectClipRgn(dc, nullptr);
    SetDIBitsToDevice(dc, 0, 0, state.width, state.height, 0, 0, 0, state.height, pixels.data(),
                      &info, DIB_RGB_COLORS);
    SelectClipRgn(dc, clipped ? clip : nullptr);
    DeleteObject(clip);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

Folder::Folder(const std::string& name) : path_(program_folder() + name) {
    // Entries left in the folder are removed before it is made; CreateDirectoryA fails on an
    // existing folder and leaves it in place.
    clear();
    CreateDirectoryA(path_.c_str(), nullptr);
}

Folder::~Folder() {
    clear();
    RemoveDirectoryA(path_.c_str());
}

std::vector<std::string> Folder::files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        // The "." and ".." entries are dropped, and a missing folder gives no names.
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

void Folder::clear() {
    for (const std::string& name : files()) {
        const std::string full = *this / name;
        // The read-only attribute is cleared so deletion can succeed; an entry that cannot be
        // deleted as a file is tried as an empty directory.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileA(full.c_str())) RemoveDirectoryA(full.c_str());
    }
}

std::vector<unsigned char> file_contents(const std::string& name) {
    std::vector<unsigned char> bytes;
    HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    unsigned char buffer[65536];
    DWORD got = 0;
    // ReadFile reports end of file as success with 0 bytes, which ends the loop; a file that
    // cannot be opened gives the same empty result as an empty one.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    CloseHandle(file);
    return bytes;
}

std::string program_folder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    // The separator is kept so names can be appended directly; a path with no separator gives the
    // empty string, because npos + 1 is 0.
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

Child::Child(const std::string& command_line) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA may write into the command line, so it gets a modifiable copy.
    std::string line = command_line;
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        // Wine gives no process handle for a host (Linux) program.
        started_ = true;
        process_ = info.hProcess;
        id_ = info.dwProcessId;
        // Only the process handle is kept; the thread handle is closed at once.
        CloseHandle(info.hThread);
    } else {
        error_ = GetLastError();
    }
}

Child::~Child() {
    if (!process_) return;
    // A child that is still running is terminated with exit code 99, so no test leaves it behind.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
    CloseHandle(process_);
}

long Child::wait(DWORD timeout_ms) {
    // -1 stands for no handle, a timeout or a failed wait; otherwise the child's exit code is
    // returned.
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
    // Returning TRUE continues the enumeration, and FALSE stops it at the first match.
    if (owner != search.process_id) return TRUE;
    char text[256];
    GetClassNameA(window, text, sizeof text);
    // Class and title must match exactly, since lstrcmpA compares case-sensitively; longer texts
    // are cut to 255 characters before comparing.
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
    // visible_only keeps its default, so only visible windows match; on timeout the result is
    // null.
    WindowSearch search{process_id, class_name, title, nullptr};
    wait_until([&] {
        EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeout_ms);
    return search.found;
}

HWND find_created_window(DWORD process_id, const char* class_name, const char* title,
                         DWORD timeout_ms) {
    // Unlike find_process_window, hidden windows also match here, so a window can be found before
    // it is shown.
    WindowSearch search{process_id, class_name, title, nullptr, false};
    wait_until([&] {
        EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeout_ms);
    return search.found;
}

void run_host_program(const std::string& command_line, DWORD timeout_ms) {
    // A handle to a host process does not tell when it ends, so the program
    // runs inside a shell that writes a marker file once it is done.
    static int serial = 0;
    // The process id and a serial keep the markers of parallel test programs and repeated calls
    // apart.
    const std::string marker = "/tmp/host-program-" + std::to_string(GetCurrentProcessId()) +
                               "-" + std::to_string(++serial);
    // This is the same file seen through Wine's Z: drive, which maps to the host's root.
    const std::string windows_marker = "Z:" + marker;
    DeleteFileA(windows_marker.c_str());
    // command_line goes inside double quotes, so it must not hold unescaped ones; the marker
    // receives the exit status.
    const std::string shell =
        "/bin/sh -c \"" + command_line + "; echo $? > " + marker + "\"";
    Child program(shell);
    ASSERT_TRUE(program.started()) << "could not start " << command_line;
    EXPECT_TRUE(wait_until([&] {
        return GetFileAttributesA(windows_marker.c_str()) != INVALID_FILE_ATTRIBUTES;
    }, timeout_ms)) << command_line << " did not end";
    Sleep(10);  // the marker's content is written right after it appears
    DeleteFileA(windows_marker.c_str());
}

void focus_window(HWND window) {
    // The X window behind a top-level window, as the X11 driver records it.
    const auto x_window = reinterpret_cast<UINT_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    ASSERT_NE(x_window, 0u) << "no X window for this window";
    const std::string id = std::to_string(x_window);
    // With --sync, xdotool waits until the X server reports that the focus has moved.
    run_host_program("/usr/bin/xdotool windowfocus --sync " + id);
    // With no window manager, X focus alone does not move Wine's keyboard
    // focus away from another of its windows: make the window the foreground
    // window as well.
    SetForegroundWindow(window);
    ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == window; }))
        << "the window did not become the foreground window";
}

void xdotool(const std::string& arguments) { run_host_program("/usr/bin/xdotool " + arguments); }

void click_at(HWND window, int x, int y, int button) {
    POINT point{x, y};
    ASSERT_TRUE(ClientToScreen(window, &point));
    // Client coordinates become screen coordinates for the pointer move, and --sync waits for the
    // move to finish before the click.
    xdotool("mousemove --sync " + std::to_string(point.x) + " " + std::to_string(point.y) +
            " click " + std::to_string(button));
}

void type_keys(HWND window, const std::string& keys) {
    focus_window(window);
    // The window is focused first because X sends keys to the focused window; the keys go 20 ms
    // apart.
    xdotool("key --delay 20 " + keys);
}

namespace {

// Copies width x height pixels of `source` (device coordinates from `origin`
// in logical units) into a top-down 32-bit DIB and returns them as COLORREFs.
Snapshot copy_pixels(HDC source, POINT origin, int width, int height) {
    Snapshot shot;
    shot.width = width;
    shot.height = height;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The DIB section exposes its pixels through `bits`, top-down because of the negative height.
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ kept = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, source, origin.x, origin.y, SRCCOPY);
    // GdiFlush ensures the BitBlt has landed in the DIB before its memory is read.
    GdiFlush();
    const auto* quads = static_cast<const DWORD*>(bits);
    shot.pixels.reserve(static_cast<size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        const DWORD q = quads[i];  // 0x00RRGGBB
        // RGB packs 0x00BBGGRR, so red and blue swap places.
        shot.pixels.push_back(RGB((q >> 16) & 0xFF, (q >> 8) & 0xFF, q & 0xFF));
    }
    // The old bitmap goes back into the memory DC before the DIB is deleted, because a bitmap
    // still selected into a DC is not deleted.
    SelectObject(memory, kept);
    DeleteDC(memory);
    DeleteObject(dib);
    return shot;
}

}  // namespace

Snapshot page_snapshot(WindowState& state, int page) {
    const PagesHeld hold(state);
    HDC dc = raw_page_dc(state, page);
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    // BitBlt reads the page in logical units, and the page may be clipped:
    // lift the clip for the copy.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    const bool clipped = GetClipRgn(dc, clip) == 1;
    SelectClipRgn(dc, nullptr);
    // Source (-origin.x, -origin.y) in logical units is device (0, 0), so the copy covers the page
    // from its corner.
    Snapshot shot = copy_pixels(dc, POINT{-origin.x, -origin.y}, state.width, state.height);
    SelectClipRgn(dc, clipped ? clip : nullptr);
    DeleteObject(clip);
    return shot;
}

Snapshot screen_snapshot(HWND window, int width, int height) {
    HDC dc = GetDC(window);
    Snapshot shot = copy_pixels(dc, POINT{0, 0}, width, height);
    ReleaseDC(window, dc);
    return shot;
}

PenInfo selected_pen(HDC dc) {
    PenInfo info;
    info.handle = GetCurrentObject(dc, OBJ_PEN);
    // Room for the pen and 16 dash entries after its one built-in entry.
    union {
        EXTLOGPEN pen;
        unsigned char room[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)];
    } buffer{};
    // Pens made by ExtCreatePen report an EXTLOGPEN with their dash entries; other pens report a
    // LOGPEN.
    if (GetObjectType(info.handle) == OBJ_EXTPEN) {
        // If GetObjectA fails, the fields stay as PenInfo initialises them, with only the handle
        // set.
        if (GetObjectA(info.handle, sizeof buffer, &buffer) > 0) {
            info.style = buffer.pen.elpPenStyle;
            info.width = buffer.pen.elpWidth;
            info.color = buffer.pen.elpColor;
            info.dashes.assign(buffer.pen.elpStyleEntry,
                               buffer.pen.elpStyleEntry + buffer.pen.elpNumEntries);
        }
    } else {
        LOGPEN pen{};
        if (GetObjectA(info.handle, sizeof pen, &pen) > 0) {
            info.style = pen.lopnStyle;
            info.width = static_cast<DWORD>(pen.lopnWidth.x);
            info.color = pen.lopnColor;
        }
    }
    return info;
}

}  // namespace test
