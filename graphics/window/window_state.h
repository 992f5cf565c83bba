// The per-window record shared by the caller's thread and the window thread,
// and the registry of windows.
#ifndef GRAPHICS_WINDOW_WINDOW_STATE_H
#define GRAPHICS_WINDOW_WINDOW_STATE_H

#include <windows.h>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "window/key_queue.h"
#include "window/mouse_events.h"
#include "window/page_lock.h"
#include "window/screen_refresh.h"

constexpr int page_count = 4;

struct WindowState {
    WindowState();
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::string title;

    KeyQueue key_queue;
    CRITICAL_SECTION key_lock;

    int fill_style = 1;
    int fill_color = 15;
    int line_style = 0;
    int line_pattern = 0;
    int line_thickness = 1;
    int font = 0;
    int text_direction = 0;
    int char_size = 1;
    int text_horizontal = 0;
    int text_vertical = 2;
    int viewport_left = 0;
    int viewport_top = 0;
    int viewport_right = 0;
    int viewport_bottom = 0;
    int viewport_clip = 0;

    HWND hwnd = nullptr;
    HDC page_dc[page_count] = {};
    HBITMAP page_saved_bitmap[page_count] = {};
    std::atomic<int> visual_page{0};
    std::atomic<int> active_page{0};
    bool double_buffer = false;
    bool close_exits = false;

    int draw_color = 15;
    int background_color = 0;
    HANDLE key_event = nullptr;
    HANDLE ready_event = nullptr;
    DWORD thread_id = 0;
    int error_code = 0;
    int aspect_x = 10000;
    int aspect_y = 10000;
    int user_char_mult_x = 1;
    int user_char_div_x = 1;
    int user_char_mult_y = 1;
    int user_char_div_y = 1;
    int text_align_dirty = 2;

    // Last mouse position, x in the low and y in the high 16 bits, stored
    // whole so that a reader on another thread sees one message's position.
    std::atomic<std::uint32_t> mouse_position{0};
    MouseEventQueue mouse_queues[mouse_kind_count];
    bool mouse_keep[mouse_kind_count] = {};
    MouseHandler mouse_handlers[mouse_kind_count] = {};
    // Guards mouse_queues for readers outside the window thread.
    CRITICAL_SECTION mouse_lock;

    bool auto_refresh = true;
    PageLock page_mutex;
    PendingRepaint pending_repaint;

    short mouse_x() const { return static_cast<short>(mouse_position.load() & 0xFFFF); }
    short mouse_y() const { return static_cast<short>(mouse_position.load() >> 16); }
};

// ---- Registry (used only by the caller's thread) ------------------------------

extern std::vector<HWND> window_handles;  // index = window number; null = closed
extern int window_count;                  // windows ever opened
extern int current_window;                // -3: none
extern HINSTANCE module_instance;

constexpr int no_current_window = -3;

// The record attached to `window`, or, for a null handle, the current window's
// record. With no current window it shows the error box and ends the process.
WindowState* current_window_state(HWND window);

// Takes the page lock (at most 5000 ms) and returns the active page.
HDC lock_active_page(HWND window);

// Releases the page lock taken by lock_active_page.
void unlock_active_page(HWND window);

// Converts `rect` (left, top, right, bottom; active page coordinates) in place
// to client coordinates and has it repainted when the active page is shown.
// A null rect repaints the whole client area.
void refresh_region(RECT* rect);

// ---- Errors ---------------------------------------------------------------------

extern const char* const error_messages[16];

// Modal "Error" box with `text`, or with the system's text for the calling
// thread's last error when text is null.
void error_box(const char* text);

#endif
