// The memory backend's windows, input and clock.
#include "backends/memory/memory_backend.h"

#include <cstdio>
#include <new>

#include "backends/memory/memory_window.h"
#include "core/library_state.h"

namespace {

// The fake clock: moved only by sleeps and waits, never by real time.
std::mutex clock_lock;
double clock_ms = 0;

// The backend's part of an open window by its number, or null.
WindowPlatform* open_window_part(int window) {
    if (!is_window_open(window)) return nullptr;
    return library.window_records[static_cast<std::size_t>(window)]->platform;
}

bool open(WindowState& state) {
    // On failure the core frees what was made, with the record.
    state.platform = new (std::nothrow) WindowPlatform;
    if (!state.platform || !allocate_own_pages(state)) return false;
    // The registry marks open windows by a handle that is not null: the
    // window's own part stands for one, never used as a system's.
    state.native_window = state.platform;
    return true;
}

// Nothing runs for the window: there is nothing to end.
void close(WindowState&) {}

void destroy_window_part(WindowState& state) {
    delete state.platform;
    state.platform = nullptr;
}

// No screen: the error box's text has nowhere to go but the standard error
// stream of a test run, which is where a program's own failures go too.
void error_box(const char* text) {
    std::fprintf(stderr, "Error: %s\n", text ? text : "a system call failed");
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

// Nobody types into a window with no screen but the calls above: a read_key
// with no key queued returns 0 at once instead of waiting for ever.
int read_key(WindowState& state) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    std::deque<unsigned char>& keys = state.platform->keys;
    if (keys.empty()) return 0;
    const int key = keys.front();
    keys.pop_front();
    return key;
}

bool key_waiting(WindowState& state) {
    const std::lock_guard<std::mutex> hold(state.platform->lock);
    return !state.platform->keys.empty();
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

bool mouse_event_waiting(WindowState& state, int kind) {
    return state.platform->mouse.waiting(kind);
}

bool take_mouse_event(WindowState& state, int kind, int& x, int& y) {
    return state.platform->mouse.take(kind, x, y);
}

void clear_mouse_events(WindowState& state, int kind) { state.platform->mouse.clear(kind); }

void keep_mouse_events(WindowState& state, int kind, bool keep_all) {
    state.platform->mouse.keep_all(kind, keep_all);
}

void set_mouse_handler(WindowState& state, int kind, graphics_mouse_handler handler) {
    state.platform->mouse.set_handler(kind, handler);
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
bool ask_save_file_name(std::string&) { return false; }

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
    read_key,
    key_waiting,
    key_state,
    mouse_button_down,
    mouse_event_waiting,
    take_mouse_event,
    clear_mouse_events,
    keep_mouse_events,
    set_mouse_handler,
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

bool memory_type_key(int window, int byte) {
    WindowPlatform* part = open_window_part(window);
    if (!part || byte < 1 || byte > 255) return false;
    const std::lock_guard<std::mutex> hold(part->lock);
    part->keys.push_back(static_cast<unsigned char>(byte));
    return true;
}

bool memory_set_key_down(int window, int key, bool down) {
    WindowPlatform* part = open_window_part(window);
    if (!part || !known_key(key)) return false;
    const std::lock_guard<std::mutex> hold(part->lock);
    if (down)
        part->keys_down.insert(key);
    else
        part->keys_down.erase(key);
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
    const std::uint32_t packed = packed_mouse_position(x, y);
    const graphics_mouse_handler handler = part->mouse.record(kind, x, y);
    library.window_records[static_cast<std::size_t>(window)]->mouse_position = packed;
    // Outside the queues' lock: the handler may draw and read the queues.
    if (handler) handler(static_cast<short>(packed & 0xFFFF), static_cast<short>(packed >> 16));
    return true;
}

bool memory_turn_wheel(int window, int notches) {
    WindowPlatform* part = open_window_part(window);
    if (!part) return false;
    const std::lock_guard<std::mutex> hold(part->lock);
    part->wheel_notches += notches;
    return true;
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
