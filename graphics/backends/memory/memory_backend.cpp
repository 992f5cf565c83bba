// The memory backend's windows, input and clock.
#include "backends/memory/memory_backend.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <string>

#include "backends/memory/memory_window.h"
#include "core/library_state.h"

namespace {

// The fake clock: moved only by sleeps and waits, never by real time.
std::mutex clock_lock;
double clock_ms = 0;

// The record of an open window by its number, or null.
WindowState* open_window_record(int window) {
    if (!is_window_open(window)) return nullptr;
    return library.window_records[static_cast<std::size_t>(window)];
}

// The backend's part of an open window by its number, or null.
WindowPlatform* open_window_part(int window) {
    WindowState* state = open_window_record(window);
    return state ? state->platform : nullptr;
}

bool open(WindowState& state) {
    // On failure the core frees what was made, with the record.
    state.platform = new (std::nothrow) WindowPlatform;
    if (!state.platform || !allocate_own_pages(state)) return false;
    // The registry marks open windows by a handle that is not null: the
    // window's own part stands for one, never used as a system's.
    state.native_window = state.platform;
    // Nobody types but the calls below: a key read with nothing typed ends.
    state.events.set_key_reads_wait(false);
    return true;
}

// Nothing runs for the window: only the waits for its input to wake.
void close(WindowState& state) { input_window_gone(state); }

void destroy_window_part(WindowState& state) {
    delete state.platform;
    state.platform = nullptr;
}

// No screen: the error box's text has nowhere to go but the standard error
// stream of a test run, which is where a program's own failures go too.
std::mutex error_box_lock;
std::string last_error_box;

void error_box(const char* text) {
    std::fprintf(stderr, "Error: %s\n", text ? text : "a system call failed");
    const std::lock_guard<std::mutex> hold(error_box_lock);
    last_error_box = text ? text : "";
}

bool show_visual_page(WindowState& state) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    ++state.platform->pages_shown;
    return true;
}

void queue_repaint(WindowState& state, const Box*) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    ++state.platform->repaints_queued;
}

bool known_key(int key) { return key >= 0 && key < 512; }

int key_state(WindowState& state, int key) {
    if (!known_key(key)) return -1;
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    return state.platform->keys_down.count(key) ? 1 : 0;
}

bool mouse_button_down(WindowState& state, int button) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    return state.platform->buttons_down[button];
}

int mouse_wheel(WindowState& state, bool reset) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    if (reset) state.platform->wheel_notches = 0;
    return state.platform->wheel_notches;
}

double now_ms() {
    const std::lock_guard<std::mutex> hold(clock_lock);
    return clock_ms;
}

void sleep_until(double until_ms) {
    const std::lock_guard<std::mutex> hold(clock_lock);
    if (until_ms > clock_ms) clock_ms = until_ms;
}

bool draw_text(WindowState&, int, int, const char*) { return true; }

bool measure_text(WindowState&, const char*, bool, TextExtent& extent) {
    extent = TextExtent{};
    return true;
}

// No dialog to ask with: saving from a dialog is cancelled.
bool ask_save_file_name(WindowState&, std::string&) { return false; }

// No printer: nothing is printed.
bool print_page_area(WindowState&, const PrintRequest&, const Box&, bool) { return false; }

}  // namespace

// Files: memory_files.cpp.
ImageError memory_load_image_file(const char* name, PixelImage& out);
ImageError memory_save_png_file(const char* name, const PixelImage& image);
bool memory_write_file(const char* name, const void* bytes, std::size_t count);

const Backend memory_backend = {
    "memory",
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
    draw_text,
    measure_text,
    ask_save_file_name,
    memory_load_image_file,
    memory_save_png_file,
    memory_write_file,
    print_page_area,
    nullptr,  // lock_pages, unlock_pages, lent_page: the core's own pages
    nullptr,
    nullptr,
    nullptr,  // draw_line, draw_points, draw_curve, fill_bar, clear_page:
    nullptr,  // the core draws into the pages
    nullptr,
    nullptr,
    nullptr,
};

bool memory_type_key(int window, int code) {
    WindowState* state = open_window_record(window);
    if (!state || code < 1 || code > 511 || code == 256) return false;
    input_key_typed(*state, code);
    return true;
}

bool memory_set_key_down(int window, int key, bool down) {
    WindowPlatform* part = open_window_part(window);
    if (!part || !known_key(key)) return false;
    bool changed;
    {
        const std::lock_guard<std::mutex> hold(part->lock);
        changed = down ? part->keys_down.insert(key).second : part->keys_down.erase(key) != 0;
    }
    // A key pressed while down is a repeat: not reported.
    if (changed) input_key_changed(*open_window_record(window), key, down);
    return true;
}

bool memory_set_button_down(int window, int button, bool down) {
    WindowPlatform* part = open_window_part(window);
    if (!part || button < 0 || button > 2) return false;
    const std::lock_guard<std::mutex> hold(part->lock);
    part->buttons_down[button] = down;
    return true;
}

bool memory_mouse_event(int window, int kind, int x, int y) {
    WindowPlatform* part = open_window_part(window);
    if (!part || kind < 0 || kind >= mouse_kind_count) return false;
    int buttons = 0;
    {
        const std::lock_guard<std::mutex> hold(part->lock);
        for (int button = 0; button < 3; ++button)
            if (part->buttons_down[button]) buttons |= 1 << button;
    }
    const graphics_mouse_handler handler =
        input_mouse(*open_window_record(window), kind, static_cast<short>(x), static_cast<short>(y), buttons);
    // Outside every lock: the handler may draw and read the queues.
    if (handler) handler(static_cast<short>(x), static_cast<short>(y));
    return true;
}

bool memory_turn_wheel(int window, int notches) {
    WindowPlatform* part = open_window_part(window);
    if (!part) return false;
    {
        const std::lock_guard<std::mutex> hold(part->lock);
        part->wheel_notches += notches;
    }
    input_wheel(*open_window_record(window), notches);
    return true;
}

bool memory_set_focus(int window, bool gained) {
    WindowState* state = open_window_record(window);
    if (!state) return false;
    if (!gained) {
        // As a window system does: what was held counts as up.
        const std::lock_guard<std::mutex> hold(state->platform->lock);
        state->platform->keys_down.clear();
        for (bool& button : state->platform->buttons_down) button = false;
    }
    input_focus(*state, gained);
    return true;
}

bool memory_request_close(int window) {
    WindowState* state = open_window_record(window);
    if (!state) return false;
    input_close_request(*state);
    return true;
}

std::string memory_last_error_box() {
    const std::lock_guard<std::mutex> hold(error_box_lock);
    return last_error_box;
}

int memory_pages_shown(int window) {
    WindowPlatform* part = open_window_part(window);
    if (!part) return -1;
    const std::lock_guard<std::mutex> hold(part->lock);
    return part->pages_shown;
}

int memory_repaints_queued(int window) {
    WindowPlatform* part = open_window_part(window);
    if (!part) return -1;
    const std::lock_guard<std::mutex> hold(part->lock);
    return part->repaints_queued;
}

double memory_clock_ms() { return now_ms(); }
