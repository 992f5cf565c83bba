#include <new>

#include "draw/defaults.h"
#include "graphics.h"
#include "window/window_frame.h"
#include "window/window_procedure.h"
#include "window/window_state.h"

namespace {

// Releases a record that no window thread uses.
void discard_record(WindowState* state) {
    if (state->key_event) CloseHandle(state->key_event);
    if (state->ready_event) CloseHandle(state->ready_event);
    delete state;
}

}  // namespace

int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits) {
    if (!library_attach_detach(nullptr, DLL_PROCESS_ATTACH)) return -1;

    WindowState* state = new (std::nothrow) WindowState;
    if (!state) return -1;
    state->key_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    state->ready_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!state->key_event || !state->ready_event) {
        error_box(nullptr);
        discard_record(state);
        return -1;
    }
    state->width = width;
    state->height = height;
    state->left = left;
    state->top = top;
    state->double_buffer = double_buffer;
    state->close_exits = close_exits;
    state->title = title ? title : "";

    HANDLE thread = CreateThread(nullptr, 0, window_thread_main, state, 0, &state->thread_id);
    if (!thread) {
        error_box(nullptr);
        discard_record(state);
        return -1;
    }
    const HANDLE waits[2] = {thread, state->ready_event};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    if (woke == WAIT_OBJECT_0) {  // the thread ended without a window
        CloseHandle(thread);
        discard_record(state);
        return -1;
    }
    if (woke != WAIT_OBJECT_0 + 1) {
        // The wait itself failed: the thread may still be using the record,
        // so it stays with the thread rather than being freed under it.
        error_box(nullptr);
        CloseHandle(thread);
        return -1;
    }
    CloseHandle(thread);

    const int number = window_count++;
    window_handles.push_back(state->hwnd);
    current_window = number;
    apply_start_state();
    return number;
}
