#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/defaults.h"
#include "core/errors.h"
#include "core/library_lock.h"
#include "core/library_state.h"
#include "core/window_limits.h"
#include "graphics.h"
#include "core/backend.h"

namespace {

// Longest wait of the exit handler for other threads' opens and closes.
constexpr double exit_wait_ms = 10000;

// Runs when the process ends through exit (or main returns), before the
// program's and the library's static objects are destroyed: every window is
// closed and its thread has ended, so no window thread runs while they go.
// Other threads may be opening or closing windows at that moment: their
// windows are closed too, and the handler waits (bounded) until none of
// them is between its window thread and the registry. It keeps the library
// lock: from then on other threads' calls wait until the process ends, and
// none touches what the exit destroys.
void close_windows_at_exit() {
    platform_lock_library();  // kept
    const double give_up = platform_now_ms() + exit_wait_ms;
    for (;;) {
        close_window(-2);
        if (library.windows_changing == 0 || platform_now_ms() > give_up) return;
        const LibraryUnlock unlocked;
        platform_sleep_until(platform_now_ms() + 1);
    }
}

// Counts a call of open_window or close_window in library.windows_changing
// while it waits for a window thread without the library lock. Declared
// after the LibraryGuard it works under, before the LibraryUnlock.
class WindowChanging {
public:
    WindowChanging() { ++library.windows_changing; }
    ~WindowChanging() { --library.windows_changing; }
    WindowChanging(const WindowChanging&) = delete;
    WindowChanging& operator=(const WindowChanging&) = delete;
};

// Closes open window `number`; any other number does nothing. Called under
// the library lock. The slot is emptied first, under the lock: the number
// and the handle name no window of this library from then on, whatever the
// window thread still does. platform_close_window waits for the window thread
// without the lock (a mouse handler on that thread may be waiting for it);
// then the registry's hold on the record goes.
void close_registered_window(int number) {
    if (number < 0 || number >= library.window_count || !library.window_handles[number]) return;
    WindowState* state = library.window_records[number];
    library.window_handles[number] = nullptr;
    library.window_records[number] = nullptr;
    if (number == library.current_window) library.current_window = no_current_window;
    const WindowChanging changing;
    const LibraryUnlock unlocked;
    platform_close_window(*state);
    release_record(*state);
}

}  // namespace

bool window_size_allowed(int width, int height) {
    return width >= 1 && width <= max_window_side && height >= 1 &&
           height <= max_window_side &&
           static_cast<long long>(width) * height <= max_window_pixels;
}

std::string pages_not_had_text(int width, int height) {
    return "Not enough memory for the pages of a " + std::to_string(width) + " x " +
           std::to_string(height) + " window.";
}

namespace {

// The reason of the open under way (0: none told), told without the library
// lock, on the window's own thread on some platforms: hence atomic. Two
// threads opening windows at the same moment could each read the other's.
std::atomic<int> open_failure{0};

}  // namespace

void note_open_failure(int code) { open_failure.store(code); }

std::string window_title_for(const char* title) {
    if (!title) return std::string();
    const std::size_t length = std::strlen(title);
    return std::string(title, length < max_title_length ? length : max_title_length);
}

int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits) {
    const LibraryGuard guard;
    if (!window_size_allowed(width, height)) {
        // No window is made; the current window, if any, gets the code.
        if (WindowState* current = current_window_or_null())
            record_error(*current, error_code::bad_size);
        return -1;
    }
    if (const char* missing = missing_backend_entry(backend())) {
        std::string text = std::string("The library's backend lacks ") + missing + ".";
        if (backend().error_box) platform_error_box(text.c_str());
        return -1;
    }
    WindowState* state = new (std::nothrow) WindowState;
    if (!state) return -1;
    state->width = width;
    state->height = height;
    state->left = left;
    state->top = top;
    state->double_buffer = double_buffer;
    state->close_exits = close_exits;
    state->title = window_title_for(title);
    bool opened = false;
    {
        // The new window's thread may wait for other window threads while it
        // makes and shows the window (activation), and they may be running
        // a mouse handler that waits for this lock: it is let go meanwhile.
        // The record is no one else's until it is registered.
        const WindowChanging changing;
        const LibraryUnlock unlocked;
        open_failure.store(0);
        opened = platform_open_window(*state);
        // On failure the backend has let go every hold it took; this one,
        // the last, frees the record.
        if (!opened) release_record(*state);
    }
    if (!opened) {
        const int failure = open_failure.exchange(0);
        if (failure != 0)
            if (WindowState* current = current_window_or_null()) record_error(*current, failure);
        return -1;
    }
    static const bool closes_at_exit = std::atexit(close_windows_at_exit) == 0;
    (void)closes_at_exit;

    const int number = library.window_count;
    library.window_handles.push_back(state->native_window);
    library.window_records.push_back(state);
    library.window_count = number + 1;
    library.current_window = number;
    apply_start_state();
    return number;
}

void close_window(int number) {
    const LibraryGuard guard;
    if (number == -2) {
        // Windows opened meanwhile by other threads are closed too.
        for (int i = 0; i < library.window_count; ++i) close_registered_window(i);
        return;
    }
    close_registered_window(number == -1 ? library.current_window : number);
}

bool is_window_open(int number) {
    const LibraryGuard guard;
    return number >= 0 && number < library.window_count && library.window_handles[number];
}

bool set_current_window(int number) {
    const LibraryGuard guard;
    if (!is_window_open(number)) return false;
    library.current_window = number;
    return true;
}

bool close_requested() {
    const LibraryGuard guard;
    WindowState& state = *current_window_state(nullptr);
    if (!state.close_requested.exchange(false)) return false;
    state.events.forget_close_requests();  // seen through this road
    return true;
}
