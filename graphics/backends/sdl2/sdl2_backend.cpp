// The SDL2 backend's windows, presenting, input queries, clock and the
// entries it has no counterpart for yet.
#include "backends/sdl2/sdl2_backend.h"

#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include "backends/sdl2/event_thread.h"
#include "backends/sdl2/input_events.h"
#include "backends/sdl2/sdl2_window.h"
#include "backends/sdl2/text_drawing.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/page_guard.h"

namespace {

void error_box(const char* text) {
    const std::string shown = text ? text : std::strerror(errno);
    // SDL's box makes its own connection to the display: it works from any
    // thread and without a window. With no display at all the text goes
    // where a program's own failures go.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", shown.c_str(), nullptr) != 0)
        std::fprintf(stderr, "Error: %s\n", shown.c_str());
}

bool open(WindowState& state) {
    // On failure the core frees what was made, with the record.
    state.platform = new (std::nothrow) WindowPlatform;
    if (!state.platform || !allocate_own_pages(state)) return false;
    std::string reason;
    bool made = false;
    if (!run_on_event_thread([&] { made = make_sdl_window(state, reason); }))
        reason = std::string("No display: ") + event_thread_failure();
    if (!made) {
        error_box(reason.c_str());
        return false;
    }
    // The registry marks open windows by a handle that is not null: the
    // window's own part stands for one.
    state.native_window = state.platform;
    return true;
}

void close(WindowState& state) {
    run_on_event_thread([&] { destroy_sdl_window(state); });
    input_window_gone(state);
}

void destroy_window_part(WindowState& state) {
    delete state.platform;
    state.platform = nullptr;
}

// The program's thread holds the visual page while the event thread copies
// it to the screen, so the page cannot change or go meanwhile; the event
// thread runs no program code, so the wait is for SDL's calls alone.
bool show_visual_page(WindowState& state) {
    const LockedPage page(state, PageChoice::visual);
    if (!page.held()) return false;
    const PageMemory memory = page.memory();
    run_on_event_thread([&] {
        present_page(state, memory);
        state.platform->repaint_wanted = false;
    });
    return true;
}

// Repaints are whole pages: a streaming texture is replaced whole anyway.
void queue_repaint(WindowState& state, const Box*) {
    if (!state.platform->repaint_wanted.exchange(true)) wake_event_thread();
}

int key_state(WindowState& state, int key) {
    const int number = known_key_number(key);
    if (number < 0) return -1;
    return state.platform->keys_down[number].load() ? 1 : 0;
}

bool mouse_button_down(WindowState& state, int button) {
    return state.platform->buttons_down[button].load();
}

int mouse_wheel(WindowState& state, bool reset) {
    if (reset) {
        state.platform->wheel_notches.store(0);
        return 0;
    }
    return state.platform->wheel_notches.load();
}

using Clock = std::chrono::steady_clock;

double now_ms() {
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

void sleep_until(double until_ms) {
    const auto until = Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(until_ms)));
    std::this_thread::sleep_until(until);
}

// No file dialog: nothing is saved, and the window records why.
bool ask_save_file_name(WindowState& state, std::string&) {
    record_error(state, error_code::no_save_dialog);
    return false;
}

}  // namespace

const Backend sdl2_backend = {
    "sdl2",
    open,
    close,
    destroy_window_part,
    portable_lock_library,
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
    sdl2_draw_text,
    sdl2_measure_text,
    ask_save_file_name,
    sdl2_load_image_file,
    sdl2_save_png_file,
    sdl2_write_file,
    sdl2_print_page_area,
    nullptr,  // lock_pages, unlock_pages, lent_page: the core's own pages
    nullptr,
    nullptr,
    nullptr,  // draw_line, draw_points, draw_curve, fill_bar, clear_page:
    nullptr,  // the core's rasteriser draws into the pages
    nullptr,
    nullptr,
    nullptr,
};
