// A backend that can do nothing: the guide to adding one. Copy this folder to
// backends/<name>/, fill each entry with what the window system does (the
// comments in core/backend.h say what each must do), add <name> to
// GRAPHICS_BACKEND in CMakeLists.txt, and run tests/core on it.
//
// Every required entry must be set. The page lock group and the drawing
// entries are optional: left null, the core keeps the pages in its own
// memory and draws into them itself; a backend that lends its pages or draws
// with the window system fills them instead (backends/win32/backend_table.cpp).
//
// This stub is compiled and linked with the core in tests/core
// (test_stub_backend), so it changes whenever the table does.
#include "core/backend.h"

namespace {

// Windows: a real backend makes the window and its pages here (its own part
// in state.platform, the pages through allocate_own_pages unless it lends
// them), and on failure shows why and returns false; the core owns the record
// and frees it. A thread of the backend that uses the record takes a hold on
// it (hold_record) and lets it go when it ends.
bool open_window(WindowState&) { return false; }
void close_window(WindowState&) {}
// Frees the backend's own part when the record goes; this one never makes one.
void destroy_window_part(WindowState&) {}
void error_box(const char*) {}
bool show_visual_page(WindowState&) { return true; }
void queue_repaint(WindowState&, const Box*) {}
int key_state(WindowState&, int) { return -1; }
bool mouse_button_down(WindowState&, int) { return false; }
int mouse_wheel(WindowState&, bool) { return 0; }
double now_ms() { return 0; }
void sleep_until(double) {}
bool draw_text(WindowState&, int, int, const char*) { return true; }
bool measure_text(WindowState&, const char*, bool, TextExtent& extent) {
    extent = TextExtent{};
    return true;
}
bool ask_save_file_name(WindowState&, std::string&) { return false; }
ImageError load_image_file(const char*, PixelImage& out) {
    out = PixelImage{};
    return ImageError::codec_failed;
}
ImageError save_png_file(const char*, const PixelImage&) { return ImageError::codec_failed; }
bool write_file(const char*, const void*, std::size_t) { return false; }
bool print_page_area(WindowState&, const PrintRequest&, const Box&, bool) { return false; }

}  // namespace

extern const Backend stub_backend;
const Backend stub_backend = {
    "stub",
    open_window,
    close_window,
    destroy_window_part,
    portable_lock_library,  // the core's library lock
    portable_unlock_library,
    portable_leave_library,
    portable_reenter_library,
    error_box,
    show_visual_page,
    queue_repaint,
    key_state,
    mouse_button_down,
    mouse_wheel,
    now_ms,
    sleep_until,
    draw_text,
    measure_text,
    ask_save_file_name,
    load_image_file,
    save_png_file,
    write_file,
    print_page_area,
    nullptr,  // lock_pages, unlock_pages, lent_page: the core's own pages
    nullptr,
    nullptr,
    nullptr,  // draw_line, draw_points, draw_curve, fill_bar, clear_page:
    nullptr,  // the core draws
    nullptr,
    nullptr,
    nullptr,
};

const Backend& backend() { return stub_backend; }
