// The window thread: it makes the window and its pages, runs the message
// loop, and releases the record when the window is gone.
#include <new>

#include "core/backend.h"
#include "backends/win32/platform_window.h"
#include "backends/win32/window_frame.h"
#include "backends/win32/window_procedure.h"
#include "backends/win32/page_display.h"
#include "backends/win32/platform_globals.h"

namespace {

void append_image_commands(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;  // a frame without a system menu
    for (const SystemMenuEntry& entry : system_menu_entries)
        AppendMenuA(menu, entry.flags, entry.id, entry.text);
}

// Makes the four pages, each a 32-bit top-down DIB section of the client
// area's size in a memory DC; false, after showing why, when one cannot be
// made (a page that cannot be had is memory that cannot be had).
bool make_pages(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    HDC window_dc = GetDC(window_handle(state));
    if (!window_dc) {
        platform_error_box(nullptr);
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = state.width;
    info.bmiHeader.biHeight = -state.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const PageGuard guard(platform.page_lock);
    bool made = guard.held();
    if (made && !page_memory_allowed(state.width, state.height)) {
        tell_pages_not_had(state);
        made = false;
    }
    for (int page = 0; made && page < page_count; ++page) {
        HDC dc = CreateCompatibleDC(window_dc);
        void* bits = nullptr;
        HBITMAP bitmap =
            dc ? CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
        // A page that did not take its bitmap would keep the DC's own
        // one-pixel bitmap: drawing would silently go nowhere.
        HGDIOBJ kept = bitmap && bits ? SelectObject(dc, bitmap) : nullptr;
        if (!kept) {
            // A bitmap that cannot be made does not reliably leave a last
            // error that says why: the box names what could not be had.
            tell_pages_not_had(state);
            if (bitmap) DeleteObject(bitmap);
            if (dc) DeleteDC(dc);
            made = false;
            break;
        }
        platform.page_dc[page] = dc;
        platform.page_saved_bitmap[page] = static_cast<HBITMAP>(kept);
        platform.page_bits[page] = static_cast<std::uint32_t*>(bits);
    }
    ReleaseDC(window_handle(state), window_dc);
    return made;
}

// Longest wait of close_window for a window thread to end.
constexpr DWORD close_wait_ms = 10000;

// Waits up to close_wait_ms for `thread` to end. Messages sent to the
// caller's own windows meanwhile are handled (the ending window's thread may
// send to them, for instance when the activation moves); posted ones stay
// queued for the caller's loop.
void wait_for_thread_end(HANDLE thread) {
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= close_wait_ms) return;
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &thread, close_wait_ms - waited,
                                                       QS_SENDMESSAGE, 0);
        if (woke != WAIT_OBJECT_0 + 1) return;  // ended, timed out or failed
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace

DWORD WINAPI window_thread_main(LPVOID record) {
    WindowState& state = *static_cast<WindowState*>(record);
    const bool captioned = !state.title.empty();
    const int caption = captioned ? GetSystemMetrics(SM_CYCAPTION) : 0;
    const SIZE outer = window_outer_size(state.width, state.height, caption,
                                         GetSystemMetrics(SM_CXDLGFRAME),
                                         GetSystemMetrics(SM_CYDLGFRAME));

    HWND window = CreateWindowExA(0, window_class_name, state.title.c_str(),
                                  window_style_for(state.title.c_str()), state.left,
                                  state.top, outer.cx, outer.cy, nullptr, nullptr,
                                  platform_globals.module_instance, nullptr);
    if (!window) {
        // Some failures leave no reason: a box then says what failed.
        if (GetLastError() != 0) platform_error_box(nullptr);
        else platform_error_box("The window could not be made.");
        release_record(state);  // the opener lets its own go once it sees this thread end
        return 0;
    }
    append_image_commands(window);
    state.native_window = window;
    state.active_page = 0;
    state.visual_page = 0;
    if (!make_pages(state)) {
        // Nothing was shown; the window goes with its thread.
        release_window_resources(state);
        DestroyWindow(window);
        release_record(state);
        return 0;
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetEvent(platform_of(state).ready_event);

    // The loop of GetMessage, except that it also wakes when a deferred
    // repaint is due, which a timer could not do as precisely.
    MSG message{};
    for (;;) {
        const DWORD wait = repaint_wait_ms(state);
        if (wait == 0) flush_repaint(state);
        else MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) continue;
        if (message.message == WM_QUIT) break;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // A loop ended by a stray quit message leaves the pages: they go now,
    // and the waits for its keys and events learn that none will come.
    if (!platform_of(state).closed) release_window_resources(state);
    // Detached first, so that the messages of its destruction find no record.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    // The window is destroyed here, by its own thread, and not left to the
    // end of the thread: under Wine a window that goes with its thread keeps
    // its screen surface until the process ends (see docs/performance.md).
    DestroyWindow(window);
    release_record(state);
    return static_cast<DWORD>(message.wParam);
}

bool win32_open_window(WindowState& state) {
    // The window class is registered once, by the first opening of any
    // thread; one opening at the same time waits for it.
    static const bool attached = library_attach_detach(nullptr, DLL_PROCESS_ATTACH);
    // On failure the core frees the record, and the part with it.
    if (!attached) return false;
    WindowPlatform* platform = new (std::nothrow) WindowPlatform;
    if (!platform) return false;
    state.platform = platform;
    platform->ready_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!platform->ready_event) {
        platform_error_box(nullptr);
        return false;
    }
    hold_record(state);  // the window thread's, let go when it ends
    HANDLE thread = CreateThread(nullptr, 0, window_thread_main, &state, 0, &platform->thread_id);
    if (!thread) {
        release_record(state);
        platform_error_box(nullptr);
        return false;
    }
    const HANDLE waits[2] = {thread, platform->ready_event};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0) {  // the thread ended without a window, its hold let go
        CloseHandle(thread);
        return false;
    }
    if (woke != WAIT_OBJECT_0 + 1) {
        // The wait itself failed: the thread may still be using the record,
        // and keeps its own hold on it.
        platform_error_box(nullptr);
        CloseHandle(thread);
        return false;
    }
    platform->thread = thread;
    return true;
}

void win32_close_window(WindowState& state) {
    release_shown_page_dc(state);  // on the thread that got it
    WindowPlatform& platform = platform_of(state);
    HANDLE thread = platform.thread;
    platform.thread = nullptr;
    // The window thread releases the pages and ends its loop (bounded: a
    // thread that does not answer does not hang the caller).
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(window_handle(state), WM_DESTROY, 0, 0, SMTO_NORMAL, close_wait_ms, &answer);
    if (thread) {
        // Waiting for the thread to end means that nothing of the window
        // still runs once the caller goes on, for instance to end the
        // process. The window thread itself (a mouse handler closing its own
        // window) cannot wait for itself.
        if (platform.thread_id != GetCurrentThreadId()) wait_for_thread_end(thread);
        CloseHandle(thread);
    }
}
