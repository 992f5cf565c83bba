// The seam between the core and a backend: a table of functions per backend,
// the upcalls a backend makes into the core, and the calls the core makes
// through the table. Portable types only; nothing here names a window system.
//
// A backend fills a `Backend` with its functions and names it in one small
// file that defines `backend()` (backends/<name>/chosen_backend.cpp); the
// build compiles exactly one backend (CMake's GRAPHICS_BACKEND). Dependencies
// run one way: backends include the core and the public header, the core
// includes neither any backend nor anything of a window system.
//
// Entries are required unless marked optional. Optional entries may be null:
//   - the page lock and lent pages: when null, the core allocates the pages
//     itself (allocate_own_pages) and guards them with a lock of its own;
//   - the drawing entries: a backend that draws with the window system fills
//     them; when null, the core draws into the page memory with its
//     rasteriser under the page guard (core/page_drawing.cpp).
//
// The drawing entries run on the caller's thread. Each takes the page lock
// (bounded wait), brings the active page up to the record's drawing state,
// draws, and releases the lock; they return false, drawing nothing, when the
// wait for the lock timed out.
#ifndef GRAPHICS_CORE_BACKEND_H
#define GRAPHICS_CORE_BACKEND_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/image_error.h"
#include "core/images.h"
#include "core/page_area.h"
#include "core/page_memory.h"
#include "core/pixel_image.h"
#include "core/window_state.h"

// What draw_points draws through its points.
enum class PointsShape {
    polyline,      // open: the pen from point to point
    outline,       // closed: the last point joined to the first
    filled,        // closed and filled with the fill style, outlined by the pen
};

// What draw_curve draws in the box of an ellipse.
enum class CurveShape {
    ellipse,         // outline
    filled_ellipse,  // filled with the fill style, outlined by the pen
    arc,             // counter-clockwise from the start radial to the end radial
    pie,             // the arc closed by two radii, filled and outlined
};

// A text's extent along the writing direction and across it, and the font's
// ascent, in pixels.
struct TextExtent {
    int along = 0;
    int across = 0;
    int ascent = 0;
};

// What print_image asks for: the title (null: the window's) and the width and
// margins in inches, already checked with print_arguments_valid.
struct PrintRequest {
    const char* title;
    double width_inches;
    double left_margin;
    double top_margin;
};

struct Backend {
    const char* name;

    // ---- Windows ------------------------------------------------------------

    // Who owns what: the core makes the record (WindowState), counts the
    // holds on it and frees it when the last goes (hold_record and
    // release_record, below). The backend owns only its part, the
    // WindowPlatform it puts in state.platform: it makes it in open_window and
    // frees it in destroy_window_part, which the core calls once, when the
    // last hold goes, on whatever thread let it go.

    // Makes the window, its part and its four pages (lent, or the core's own
    // through allocate_own_pages). Sets state.native_window and
    // state.platform and returns true once the window is shown. A new record
    // comes with one hold, the caller's: on success the registry keeps it
    // (let go after close_window); the backend takes one more with
    // hold_record for each thread of its own that uses the record. On failure
    // it shows why when there is a reason to show, lets go every hold it
    // took, and returns false; the caller then lets its own go.
    bool (*open_window)(WindowState& state);

    // Destroys the window and its pages and wakes the waits for its input
    // (input_window_gone). The caller lets the registry's hold go afterwards.
    void (*close_window)(WindowState& state);

    // Frees the backend's part (state.platform, null when open_window failed
    // before making it) and sets it to null. The window and its pages are
    // gone by then, and no thread of the backend uses the record any more.
    void (*destroy_window_part)(WindowState& state);

    // ---- The library lock (core/library_lock.h) ---------------------------------

    // Takes the process-wide library lock, waiting as long as it takes; the
    // owner may take it again and releases it as often. A backend without a
    // lock of its own names the core's (portable_*_library, below).
    void (*lock_library)();
    void (*unlock_library)();
    // Lets the calling thread's whole hold go and says how deep it was (0:
    // the thread did not hold it); reenter_library takes it back that deep.
    int (*leave_library)();
    void (*reenter_library)(int depth);

    // ---- Errors ---------------------------------------------------------------

    // Modal "Error" box with `text`, or, when text is null, with the system's
    // reason for the calling thread's last failure: the one path by which
    // system failures reach the user.
    void (*error_box)(const char* text);

    // ---- Pages on the screen ----------------------------------------------------

    // Copies the whole visual page to the screen now, before it returns;
    // false when the wait for the page lock timed out.
    bool (*show_visual_page)(WindowState& state);

    // Adds `client_area` (null: the whole client area) to what is repainted
    // from the visual page at the next frame.
    void (*queue_repaint)(WindowState& state, const Box* client_area);

    // ---- Input --------------------------------------------------------------------

    // Typed keys, mouse events and the rest of the event queue are not
    // entries: the backend pushes them into the record (the input_ upcalls
    // of core/window_events.h) and the core takes them.
    // Whether `key` (a key number of graphics.h, letters upper case) is down
    // in the window: 1 or 0, or -1 when the number names no key.
    int (*key_state)(WindowState& state, int key);
    // Whether mouse button 0..2 (left, right, middle) is down in the window.
    bool (*mouse_button_down)(WindowState& state, int button);
    // Whole wheel notches turned since the last reset; with `reset` the count
    // goes back to 0 instead.
    int (*mouse_wheel)(WindowState& state, bool reset);

    // ---- Time ---------------------------------------------------------------------

    // Milliseconds of a steady clock (never set back), from an arbitrary start.
    double (*now_ms)();
    // Returns at the steady clock's time `until_ms` (at once when it has
    // passed), as close to it as the backend's timers allow.
    void (*sleep_until)(double until_ms);

    // ---- Text ---------------------------------------------------------------------

    // Draws `text` (null: nothing) at (x, y) with the text state.
    bool (*draw_text)(WindowState& state, int x, int y, const char* text);
    // Measures `text` (not null) with the text state; the ascent only when
    // with_ascent.
    bool (*measure_text)(WindowState& state, const char* text, bool with_ascent,
                         TextExtent& extent);

    // ---- Dialogs, files and printing --------------------------------------------

    // Asks for a file name to save under (BMP or PNG); a name typed without an
    // extension gets the selected type's. False when the user cancels (nothing
    // recorded) or when the backend has no dialog (it records
    // error_code::no_save_dialog on `state`).
    bool (*ask_save_file_name)(WindowState& state, std::string& name);
    // Reads and decodes the BMP or PNG file `name`; the file's size is
    // checked against a limit before it is read, and every size in it before
    // it is used. On failure `out` is left empty.
    ImageError (*load_image_file)(const char* name, PixelImage& out);
    // Writes `image` as the PNG file `name`, whole or not at all.
    ImageError (*save_png_file)(const char* name, const PixelImage& image);
    // Writes `count` bytes as the file `name`, replacing it, whole or not at
    // all. False on failure, with the reason left where error_box(nullptr)
    // finds it.
    bool (*write_file)(const char* name, const void* bytes, std::size_t count);
    // Prints the rectangle with corners `corners` (both included, clamped to
    // the page) after the print dialog, fitted into the printable area; true
    // when the job was sent. Records error_code::bad_size, printing nothing,
    // when no image fits beside the margins.
    bool (*print_page_area)(WindowState& state, const PrintRequest& request,
                            const Box& corners, bool use_active_page);

    // ---- Pages lent by the backend (optional, all three or none) -----------------

    // Takes the page lock of the window: re-entrant, owned by the taking
    // thread, waiting at most page_lock_timeout_ms; false when it timed out.
    bool (*lock_pages)(WindowState& state);
    void (*unlock_pages)(WindowState& state);
    // Page `page` (0..3) as memory, while the caller holds the lock; null
    // pixels once the pages are gone. Called by the core's page guard only.
    PageMemory (*lent_page)(WindowState& state, int page);

    // ---- Drawing by the backend itself (optional) ---------------------------------

    // When `segment`, draws from (x1, y1) to (x2, y2) with the pen (viewport
    // coordinates, on the page or near it); a one-pixel pen leaves (x2, y2)
    // out unless `light_end`. A thick pen draws a point as a square of its
    // thickness. Then sets the `extra_count` pixels `extra_xy` (x, y pairs) in
    // the pen's colour.
    bool (*draw_line)(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                      bool light_end, const int* extra_xy, int extra_count);
    // Draws `count` points given as x, y pairs (viewport coordinates, on the
    // page or near it). A one-pixel solid pen also lights a polyline's last
    // point.
    bool (*draw_points)(WindowState& state, const int* xy, int count, PointsShape shape);
    // Draws a curve of the ellipse inside `box` (right and bottom exclusive);
    // arcs and pies run counter-clockwise from the radial through `start` to
    // the radial through `end` (ignored by the whole ellipses). Then sets the
    // `lit_count` pixels `lit_xy` (x, y pairs, viewport coordinates) in the
    // pen's colour: the ends the core decided the curve lights.
    bool (*draw_curve)(WindowState& state, CurveShape shape, const Box& box, int start_x,
                       int start_y, int end_x, int end_y, const int* lit_xy, int lit_count);
    // Fills left..right-1 by top..bottom-1 (viewport coordinates) with the
    // fill style.
    bool (*fill_bar)(WindowState& state, const Box& area);
    // Fills `area` of the active page (device coordinates, right and bottom
    // exclusive; null: the whole page) with the background colour, whatever
    // the viewport's origin and clipping. When null the core fills the page
    // memory itself.
    bool (*clear_page)(WindowState& state, const Box* area);
};

// The backend the library was built with.
const Backend& backend();

// The name of the first required entry that `table` leaves null, or of the
// optional page-lending group when it is set in part; null when the table is
// whole. open_window refuses to open a window on a table that is not.
const char* missing_backend_entry(const Backend& table);

// ---- Upcalls: what a backend may call in the core ---------------------------------

// Gives a new record its four pages in the core's memory, black, for a
// backend that lends none; false when the memory is not there (or more than
// the limit below), after the error box has said so and the reason has been
// told to open_window (error_code::page_memory). Called from open_window;
// the pages go with the record.
bool allocate_own_pages(WindowState& state);

// The most bytes the four pages of one window may take in the core's memory
// (no limit until set): a program on a small system keeps its windows to
// what it can spare, and a test meets the path of pages that cannot be had.
void set_page_memory_limit(std::size_t bytes);

// True when the four pages of a width x height window are within that limit;
// a backend that makes its own pages asks before making them.
bool page_memory_allowed(int width, int height);

// Says that the pages of the window being opened cannot be had: the error
// box ("Not enough memory for the pages of a W x H window.") and the reason
// open_window records (error_code::page_memory).
void tell_pages_not_had(const WindowState& state);

// Takes one more hold on a record, or lets one go; the last hold let go frees
// the backend's part (destroy_window_part) and the record. Any thread, no
// lock needed; a record must be held by the caller to take another hold.
void hold_record(WindowState& state);
void release_record(WindowState& state);

// The core's own library lock, for a backend without a faster one: a mutex
// with an owner and a depth.
void portable_lock_library();
void portable_unlock_library();
int portable_leave_library();
void portable_reenter_library(int depth);

// Input: the backend pushes what the user does into the record through the
// input_ calls of core/window_events.h, from whatever thread it reads the
// window system on.
//
// Besides these, a backend records errors (record_error, core/errors.h),
// finds the record of a handle a program passes in (registered_window_state,
// core/library_state.h), reads and writes pages only through LockedPage
// (core/page_guard.h), and runs the public calls for its window menu (Save,
// Print) like a program.

// ---- The core's calls through the table ----------------------------------------------
// Named as before the table existed, so that the public functions read the
// same. The drawing calls (core/page_drawing.cpp) fall back to the core's
// own drawing when the backend leaves them out.

inline bool platform_open_window(WindowState& state) { return backend().open_window(state); }
inline void platform_close_window(WindowState& state) { backend().close_window(state); }
inline void platform_lock_library() { backend().lock_library(); }
inline void platform_unlock_library() { backend().unlock_library(); }
inline int platform_leave_library() { return backend().leave_library(); }
inline void platform_reenter_library(int depth) { backend().reenter_library(depth); }
inline void platform_error_box(const char* text) { backend().error_box(text); }
inline bool platform_show_visual_page(WindowState& state) {
    return backend().show_visual_page(state);
}
inline void platform_queue_repaint(WindowState& state, const Box* client_area) {
    backend().queue_repaint(state, client_area);
}
inline int platform_key_state(WindowState& state, int key) {
    return backend().key_state(state, key);
}
inline bool platform_mouse_button_down(WindowState& state, int button) {
    return backend().mouse_button_down(state, button);
}
inline int platform_mouse_wheel(WindowState& state, bool reset) {
    return backend().mouse_wheel(state, reset);
}
inline double platform_now_ms() { return backend().now_ms(); }
inline void platform_sleep_until(double until_ms) { backend().sleep_until(until_ms); }
inline bool platform_draw_text(WindowState& state, int x, int y, const char* text) {
    return backend().draw_text(state, x, y, text);
}
inline bool platform_measure_text(WindowState& state, const char* text, bool with_ascent,
                                  TextExtent& extent) {
    return backend().measure_text(state, text, with_ascent, extent);
}
inline bool platform_ask_save_file_name(WindowState& state, std::string& name) {
    return backend().ask_save_file_name(state, name);
}
inline ImageError platform_load_image_file(const char* name, PixelImage& out) {
    return backend().load_image_file(name, out);
}
inline ImageError platform_save_png_file(const char* name, const PixelImage& image) {
    return backend().save_png_file(name, image);
}
inline bool platform_print_page_area(WindowState& state, const PrintRequest& request,
                                     const Box& corners, bool use_active_page) {
    return backend().print_page_area(state, request, corners, use_active_page);
}

// Drawing: the backend's entry, or the core's rasteriser on the page memory.
bool platform_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count);
bool platform_draw_points(WindowState& state, const int* xy, int count, PointsShape shape);
bool platform_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                         int start_y, int end_x, int end_y, const int* lit_xy, int lit_count);
bool platform_fill_bar(WindowState& state, const Box& area);
bool platform_clear_page(WindowState& state, const Box* area);

// ---- Page memory work in the core (core/page_pixels.cpp) ------------------------------

// Sets the pixel (x, y) in viewport coordinates (the clip rectangle already
// applied by the caller); what is off the page is dropped.
bool platform_put_pixel(WindowState& state, int x, int y, Rgb color);

// Reads the pixel (x, y) in viewport coordinates; `on_page` false when it is
// off the page.
bool platform_get_pixel(WindowState& state, int x, int y, Rgb& color, bool& on_page);

// Fills the area around (x, y) up to `border` with the fill style (see
// flood_fill). `out_of_memory` is set when the working memory could not be
// had (nothing is drawn then); `filled` receives the touched rectangle in
// viewport coordinates, right and bottom exclusive, empty when nothing was.
bool platform_flood_fill(WindowState& state, int x, int y, Rgb border, bool& out_of_memory,
                         Box& filled);

// Outcome of reading or drawing image pixels on a page.
enum class PageAccess {
    done,
    timed_out,  // the wait for the page lock timed out; nothing was read
    failed,     // the pages are gone, or the area is not on the page
};

// Copies `area` (page pixels, whatever the viewport origin) of the active or
// visual page into `into`, which the caller has sized to area.cx x area.cy.
// Holds the page lock only while the pixels are copied. Runs on the caller's
// thread or, for the window menu's Save, on the backend's thread.
PageAccess platform_read_page_pixels(WindowState& state, const PageArea& area,
                                     bool use_active_page, PixelImage& into);

// Writes `area` of the active or visual page as a 24-bit BMP file through
// the backend's write_file; true when written. With report_failure, a
// failure is shown in the error box.
bool platform_save_page_area(WindowState& state, const PageArea& area, bool use_active_page,
                             const char* file_name, bool report_failure);

#endif
