// The record of one window, in three parts by who touches them: what is
// fixed when it opens (WindowFixed), what threads share (WindowShared, all
// atomics), and the drawing state that only public calls use (DrawingState).
// WindowState joins them, so every field reads as `state.<name>`. Portable:
// no platform header is needed to use it.
//
// Input (`events`) is an object of its own, with its own lock: the backend's
// input thread pushes into it and the program's threads take from it.
#ifndef GRAPHICS_CORE_WINDOW_STATE_H
#define GRAPHICS_CORE_WINDOW_STATE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/text.h"
#include "core/window_events.h"


struct WindowPlatform;  // the backend's part of a window

// The window system's handle of a window, opaque to the core: the backend
// alone knows what it points to. The registry tells open windows by it (a
// handle a program passes in is looked up there), so each open window's
// handle is unique and not null.
using NativeWindow = void*;
class OwnPages;        // pages in the core's memory, for a backend that lends none

constexpr int page_count = 4;

// A rectangle by its edges; which edges are exclusive is said where it is used.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// The core's colour: red in the low byte, then green, then blue
// (0x00BBGGRR), as colour values of graphics.h are packed; the top byte is 0.
// Page pixels hold 0x00RRGGBB (core/colors.h converts); a backend converts
// to its window system's colour type where it needs one.
using Rgb = std::uint32_t;

// How lines, outlines, bars and shapes combine their colour c with the page's
// pixel p (the public IMAGE_ values, in the same order).
enum class DrawOperation {
    copy,      // c
    xor_with,  // p XOR c
    or_with,   // p OR c
    and_with,  // p AND c
    not_copy   // NOT c
};

// One counter per kind of drawing state. A setter bumps the counter of what it
// changed; each page remembers the counters it last applied, and a drawing
// call brings its page up to date before it draws (see docs/design.md). Zero
// means "never set": a page then keeps what it was made with.
struct DrawingStamps {
    unsigned pen = 0;         // line colour, style, pattern, thickness
    unsigned brush = 0;       // fill style and colour
    unsigned font = 0;        // font, direction, size
    unsigned text_color = 0;  // drawing colour of text and hatch lines
    unsigned background = 0;  // background colour
    unsigned align = 0;       // text justification
    unsigned viewport = 0;    // origin, clip rectangle, drawing position
    unsigned operation = 0;   // drawing operation
};

// ---- Fixed when the window opens ---------------------------------------------
// Written by open_window (core/windows.cpp) and the backend's open_window
// before the record is registered, and never again; from then on any thread
// reads them without a lock. The backend's part and the own pages are
// objects of their own with their own rules (see their headers).
struct WindowFixed {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::string title;
    bool double_buffer = false;
    bool close_exits = false;
    NativeWindow native_window = nullptr;  // set by the backend once the window exists
    // The backend's part, made by its open_window and freed by its
    // destroy_window_part when the last hold on the record goes.
    WindowPlatform* platform = nullptr;
    // The pages when the backend lends none (allocate_own_pages); reached
    // only through LockedPage.
    std::unique_ptr<OwnPages> own_pages;
};

// ---- Shared between threads ----------------------------------------------------
// Read and written by public calls under the library lock and, without it,
// by the backend's threads (the window thread, a mouse handler's thread):
// atomics, each field on its own.
struct WindowShared {
    // Drawing goes to the active page; the screen shows the visual page.
    // Written by public calls; read by the backend when it repaints.
    std::atomic<int> visual_page{0};
    std::atomic<int> active_page{0};

    // 0 or a code of core/errors.h. Public calls and the backend's threads
    // (the system menu's Print, for one) record codes.
    std::atomic<int> error_code{0};

    // Set by the window thread when the user clicks the close control of a
    // window opened without close_exits; read and cleared by close_requested.
    std::atomic<bool> close_requested{false};

    // Holds on the record (core/record_hold.h): the opener's, which becomes
    // the registry's, and one for each backend thread or wait that uses it.
    // The last one let go frees the backend's part and the record.
    std::atomic<int> holds{1};

    // Last mouse position, x in the low and y in the high 16 bits, stored
    // whole so that a reader on another thread sees one message's position.
    // Written by the backend's input code, read by public calls.
    std::atomic<std::uint32_t> mouse_position{0};
    short mouse_x() const { return static_cast<short>(mouse_position.load() & 0xFFFF); }
    short mouse_y() const { return static_cast<short>(mouse_position.load() >> 16); }
};

// ---- Drawing state -------------------------------------------------------------
// Written and read only by public calls, under the library lock
// (core/library_lock.h), whatever thread makes them (a mouse handler's calls
// on the window thread too), and by the backend's drawing entries that those
// calls make. No other thread reads it.
struct DrawingState {
    // Colours as given (palette numbers or packed values) and as resolved
    // through the palette when they were set; the pages take the resolved ones.
    int draw_color = 15;
    int background_color = 0;
    Rgb draw_rgb = 0xFFFFFF;
    Rgb background_rgb = 0;

    int line_style = 0;     // 0..3, or 4 for line_pattern
    int line_pattern = 0;   // low 16 bits used with style 4
    int line_thickness = 1;
    Rgb line_rgb = 0xFFFFFF;  // the drawing colour when the pen was last set
    // After a reset the pages hold the platform's stock white pen and brush
    // until the next line or fill setter.
    bool stock_pen = false;
    bool stock_brush = false;

    DrawOperation draw_operation = DrawOperation::copy;

    int fill_style = 1;
    int fill_color = 15;       // as given
    Rgb fill_rgb = 0xFFFFFF;   // fill_color resolved when it was set
    Rgb fill_background_rgb = 0;  // style 0 fills in the background colour of that moment

    int font = 0;
    int text_direction = 0;
    int char_size = 1;
    int user_char_mult_x = 1;
    int user_char_div_x = 1;
    int user_char_mult_y = 1;
    int user_char_div_y = 1;

    int text_horizontal = 0;
    int text_vertical = 2;
    // True until the first text output fixes the justification: see
    // draw_text_at.
    bool text_align_dirty = true;
    TextAlign text_align;  // what the pages get once it is fixed
    // Set by set_text_justify: from then on text_horizontal (0..2) and
    // text_vertical (0..3, see graphics.h) place every text by its box on the
    // page, and the pages keep left-top alignment.
    bool text_justify_chosen = false;
    bool text_opaque = true;  // text on cells of the background colour
    int text_smoothing = 0;   // GRAPHICS_TEXT_SMOOTHING_DEFAULT, _CRISP or _SMOOTH

    int viewport_left = 0;
    int viewport_top = 0;
    int viewport_right = 0;
    int viewport_bottom = 0;
    bool viewport_clip = false;  // drawing clipped to the viewport's rectangle
    int position_x = 0;  // drawing position, viewport coordinates
    int position_y = 0;

    bool auto_refresh = true;

    DrawingStamps stamps;
};

struct WindowState : WindowFixed, WindowShared, DrawingState {
    WindowState();
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // ---- Input as the program takes it ---------------------------------------
    // The ordered event queue, read_key's keys, the mouse queues and the keys
    // pressed since last asked: pushed by the backend's input thread, taken
    // by the program's threads, guarded by its own lock (core/window_events.h).
    WindowEvents events;
};

#endif
