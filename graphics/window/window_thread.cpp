#include "window/window_frame.h"
#include "window/window_procedure.h"
#include "window/window_state.h"

namespace {

void append_image_commands(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;  // a frame without a system menu
    for (const SystemMenuEntry& entry : system_menu_entries)
        AppendMenuA(menu, entry.flags, entry.id, entry.text);
}

void make_pages(WindowState& state) {
    HDC window_dc = GetDC(state.hwnd);
    state.page_mutex.acquire(page_lock_timeout_ms);
    for (int page = 0; page < page_count; ++page) {
        state.page_dc[page] = CreateCompatibleDC(window_dc);
        HBITMAP bitmap = CreateCompatibleBitmap(window_dc, state.width, state.height);
        state.page_saved_bitmap[page] =
            static_cast<HBITMAP>(SelectObject(state.page_dc[page], bitmap));
    }
    state.page_mutex.release();
    ReleaseDC(state.hwnd, window_dc);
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
                                  module_instance, nullptr);
    if (!window) {
        error_box(nullptr);
        return 0;  // open_window releases the record once it sees this thread end
    }
    append_image_commands(window);
    state.hwnd = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

    state.active_page = 0;
    state.visual_page = 0;
    for (int kind = 0; kind < mouse_kind_count; ++kind) {
        state.mouse_handlers[kind] = nullptr;
        state.mouse_keep[kind] = false;
    }
    make_pages(state);

    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetEvent(state.ready_event);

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
    // The window outlives this record by the moment it takes the thread to
    // end; detach it so that a late message finds no record.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    delete &state;
    return static_cast<DWORD>(message.wParam);
}
