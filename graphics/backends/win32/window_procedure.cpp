#include "backends/win32/window_procedure.h"

#include "core/image_export.h"
#include "graphics.h"
#include "core/backend.h"
#include "backends/win32/drawing_objects.h"
#include "backends/win32/file_commit.h"
#include "backends/win32/platform_window.h"
#include "backends/win32/window_frame.h"

namespace {

// The whole page: the image commands clamp it to the page's size.
constexpr int whole_page = 0x7FFFFFFF;
constexpr double print_margin_inches = 0.75;

// Carries out an image command of the system menu for the window of
// `state`; false for any other command.
bool run_image_command(WindowState& state, UINT command) {
    double width_inches;
    switch (command) {
    case command_print_2_inches: width_inches = 2.0; break;
    case command_print_4_5_inches: width_inches = 4.5; break;
    case command_print_7_inches: width_inches = 7.0; break;
    case command_save_image:
        save_window_image(state, nullptr, 0, 0, whole_page, whole_page, false);
        return true;
    default: return false;
    }
    print_window_image(state, nullptr, width_inches, print_margin_inches, print_margin_inches, 0,
                       0, whole_page, whole_page, false);
    return true;
}

}  // namespace

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_GETMINMAXINFO) {
        // Sent while the window is made, before it has a record: without this
        // the platform would widen a narrow captioned window to its own
        // minimum, and the client area would no longer have the size asked.
        DefWindowProcA(window, message, wparam, lparam);
        MINMAXINFO& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
        limits.ptMinTrackSize = POINT{1, 1};
        return 0;
    }
    WindowState* state = platform_window_record(window);
    if (!state) {
        // Creation is still under way, or the loop has ended: the platform's
        // behaviour, with the platform's hit test.
        return DefWindowProcA(window, message, wparam, lparam);
    }
    track_input_state(platform_of(*state).input, message, wparam);
    report_input_event(*state, message, wparam, lparam);
    if (mouse_kind_of(message) >= 0) record_mouse_event(*state, message, lparam);

    switch (message) {
    case WM_DESTROY:
        release_window_resources(*state);
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        paint_window(window);
        return 0;
    case WM_CLOSE:
        if (state->close_exits) exit_process_after_file_commits(0);
        // The window stays; the program learns of the request from
        // close_requested and closes it when it chooses.
        input_close_request(*state);
        return 1;
    case WM_NCHITTEST: {
        const LRESULT hit = DefWindowProcA(window, message, wparam, lparam);
        if (hit == HTCLIENT || !state->title.empty()) return hit;
        return HTCAPTION;
    }
    case WM_KEYDOWN:
        queue_special_key(*state, wparam, LOWORD(lparam), HIWORD(lparam));
        return 0;
    case WM_CHAR:
        queue_char(*state, wparam, LOWORD(lparam));
        return 0;
    case WM_SYSCOMMAND:
        if (run_image_command(*state, LOWORD(wparam))) return 0;
        break;
    case WM_LBUTTONDBLCLK:
        return 1;
    case WM_TIMER:
        if (wparam != repaint_timer_id) break;
        flush_repaint(*state);
        return 0;
    case repaint_message:
        flush_repaint(*state);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

void paint_window(HWND window) {
    WindowState* state = platform_window_record(window);
    WindowPlatform& platform = platform_of(*state);
    // The painter waits as long as it takes: a page being drawn is never shown
    // half done.
    const PageGuard guard(platform.page_lock, INFINITE);
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window, &paint);
    HDC page = platform.page_dc[state->visual_page.load()];
    if (page) {  // the pages are gone once the window has been destroyed
        POINT source{paint.rcPaint.left, paint.rcPaint.top};
        DPtoLP(page, &source, 1);
        BitBlt(screen, paint.rcPaint.left, paint.rcPaint.top,
               paint.rcPaint.right - paint.rcPaint.left,
               paint.rcPaint.bottom - paint.rcPaint.top, page, source.x, source.y, SRCCOPY);
    }
    EndPaint(window, &paint);
}

void release_window_resources(WindowState& state) {
    WindowPlatform& platform = platform_of(state);
    {
        // The window is going: its pages go even if the wait times out.
        const PageGuard guard(platform.page_lock);
        release_drawing_objects(state);
        for (int page = 0; page < page_count; ++page) {
            HDC dc = platform.page_dc[page];
            if (!dc) continue;
            DeleteObject(SelectObject(dc, platform.page_saved_bitmap[page]));
            DeleteDC(dc);
            platform.page_dc[page] = nullptr;
            platform.page_bits[page] = nullptr;
        }
    }
    KillTimer(window_handle(state), repaint_timer_id);
    // A key read or event wait on the window wakes and sees it closed; the
    // queues themselves live as long as the record.
    platform.closed = true;
    input_window_gone(state);
}
