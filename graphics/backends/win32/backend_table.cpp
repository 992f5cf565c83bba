// The Win32 backend as the core sees it: its table, and the pages it lends
// (the DIB sections, under its page lock).
#include "backends/win32/page_lock.h"
#include "backends/win32/platform_window.h"
#include "backends/win32/win32_backend.h"

namespace {

bool lock_pages(WindowState& state) {
    return platform_of(state).page_lock.acquire(page_lock_timeout_ms);
}

void unlock_pages(WindowState& state) { platform_of(state).page_lock.release(); }

// The page's DIB section, rows of the window's width, top row first. Drawing
// on pages is never left in a GDI batch (see ActivePage), so the memory is
// complete whenever the lock is had.
PageMemory lent_page(WindowState& state, int page) {
    std::uint32_t* bits = platform_of(state).page_bits[page];
    if (!bits) return PageMemory{};
    return PageMemory{bits, state.width, state.height, state.width};
}

}  // namespace

const Backend win32_backend = {
    "win32",
    win32_open_window,
    win32_close_window,
    win32_destroy_window_part,
    win32_lock_library,
    win32_unlock_library,
    win32_leave_library,
    win32_reenter_library,
    win32_error_box,
    win32_show_visual_page,
    win32_queue_repaint,
    win32_key_state,
    win32_mouse_button_down,
    win32_mouse_wheel,
    win32_now_ms,
    win32_sleep_until,
    win32_draw_text,
    win32_measure_text,
    win32_ask_save_file_name,
    win32_load_image_file,
    win32_save_png_file,
    win32_write_file,
    win32_print_page_area,
    lock_pages,
    unlock_pages,
    lent_page,
    win32_draw_line,
    win32_draw_points,
    win32_draw_curve,
    win32_fill_bar,
    nullptr,  // clear_page: the core fills the page memory
};
