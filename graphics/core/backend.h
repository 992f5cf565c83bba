// The seam between the portable core and the platform: every platform
// function the core calls, declared with portable types only. One
// implementation exists (backends/win32/); a port supplies these functions.
//
// The drawing functions run on the caller's thread. Each takes the page lock
// (bounded wait), brings the active page up to the record's drawing state,
// draws, and releases the lock; they return false, drawing nothing, when the
// wait for the lock timed out.
#ifndef GRAPHICS_CORE_BACKEND_H
#define GRAPHICS_CORE_BACKEND_H

#include <string>

#include "core/image_error.h"
#include "core/images.h"
#include "core/page_area.h"
#include "core/pixel_image.h"
#include "core/window_state.h"

// ---- Windows ---------------------------------------------------------------

// Starts the window thread, which makes the window and its four pages. Sets
// state.hwnd and state.platform and returns true once the window is shown;
// on failure shows why when there is a reason to show, releases the record
// and returns false. On success the record is held twice: by the window
// thread and by the registry (released by platform_close_window); it is
// freed when the last holder lets it go.
bool platform_open_window(WindowState& state);

// Destroys the window and its pages, wakes a read_key waiting on it, waits
// (bounded) for its thread to end, and lets the registry's hold on the record
// go. The caller must not use the record afterwards.
void platform_close_window(WindowState& state);

// ---- Errors -----------------------------------------------------------------

// Modal "Error" box with `text`, or, when text is null, with the system's
// reason for the calling thread's last failure: the one path by which system
// failures reach the user.
void platform_error_box(const char* text);

// ---- Drawing (caller's thread) --------------------------------------------------

// When `segment`, draws from (x1, y1) to (x2, y2) with the pen (viewport
// coordinates, on the page or near it); a one-pixel pen leaves (x2, y2) out
// unless `light_end`. A thick pen draws a point as a square of its
// thickness. Then sets the `extra_count` pixels `extra_xy` (x, y pairs) in
// the pen's colour.
bool platform_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                        bool light_end, const int* extra_xy, int extra_count);

// What platform_draw_points draws through its points.
enum class PointsShape {
    polyline,      // open: the pen from point to point
    outline,       // closed: the last point joined to the first
    filled,        // closed and filled with the fill style, outlined by the pen
};

// Draws `count` points given as x, y pairs (viewport coordinates, on the page
// or near it). A one-pixel solid pen also lights a polyline's last point.
bool platform_draw_points(WindowState& state, const int* xy, int count, PointsShape shape);

// What platform_draw_curve draws in the box of an ellipse.
enum class CurveShape {
    ellipse,         // outline
    filled_ellipse,  // filled with the fill style, outlined by the pen
    arc,             // counter-clockwise from the start radial to the end radial
    pie,             // the arc closed by two radii, filled and outlined
};

// Draws a curve of the ellipse inside `box` (right and bottom exclusive);
// arcs and pies run counter-clockwise from the radial through `start` to the
// radial through `end` (ignored by the whole ellipses).
bool platform_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                         int start_y, int end_x, int end_y);

// Sets the pixel (x, y) in viewport coordinates, inside the clip rectangle.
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

// Fills left..right-1 by top..bottom-1 with the fill style.
bool platform_fill_bar(WindowState& state, const Box& area);

// Draws `text` (null: nothing) at (x, y) with the text state.
bool platform_draw_text(WindowState& state, int x, int y, const char* text);

// Fills `area` of the active page (device coordinates, right and bottom
// exclusive; null: the whole page) with the background colour, whatever the
// viewport's origin and clipping. The caller has already put the record's
// drawing position back at the viewport origin.
bool platform_clear_page(WindowState& state, const Box* area);

// ---- Pages on the screen (caller's thread) ----------------------------------------

// Copies the whole visual page to the client area now, before it returns;
// false when the wait for the page lock timed out.
bool platform_show_visual_page(WindowState& state);

// Measures `text` (not null) with the text state: its extent along the
// writing direction and across it, and, when with_ascent, the font's ascent,
// in pixels.
struct TextExtent {
    int along = 0;
    int across = 0;
    int ascent = 0;
};
bool platform_measure_text(WindowState& state, const char* text, bool with_ascent,
                           TextExtent& extent);

// Adds `client_area` (null: the whole client area) to what the window thread
// repaints from the visual page at its next frame.
void platform_queue_repaint(WindowState& state, const Box* client_area);

// ---- Input ---------------------------------------------------------------------

// The next key byte typed into the window, waiting for one; 0 when the window
// closes while it waits (with error_code::window_closed recorded). The record
// stays alive while it waits, whichever thread closes the window.
int platform_read_key(WindowState& state);

// True when a key byte is queued for the window; never waits.
bool platform_key_waiting(WindowState& state);

// ---- Time ------------------------------------------------------------------------

// Milliseconds of a steady clock (never set back), from an arbitrary start.
double platform_now_ms();

// Returns at the steady clock's time `until_ms` (at once when it has passed),
// as close to it as the platform's timers allow.
void platform_sleep_until(double until_ms);

// Whether `key` (a key number of graphics.h, letters upper case) is down in
// the window: 1 or 0, or -1 when the number names no key.
int platform_key_state(WindowState& state, int key);

// Whether mouse button 0..2 (left, right, middle) is down in the window.
bool platform_mouse_button_down(WindowState& state, int button);

// The mouse queues of the kinds 0..9 of graphics.h; they are filled by the
// window thread.
bool platform_mouse_event_waiting(WindowState& state, int kind);
bool platform_take_mouse_event(WindowState& state, int kind, int& x, int& y);
void platform_clear_mouse_events(WindowState& state, int kind);
void platform_keep_mouse_events(WindowState& state, int kind, bool keep_all);
void platform_set_mouse_handler(WindowState& state, int kind, graphics_mouse_handler handler);

// Whole wheel notches turned in the window since the last reset; with
// `reset` the count goes back to 0 instead.
int platform_mouse_wheel(WindowState& state, bool reset);

// ---- Images ------------------------------------------------------------------

// Outcome of reading or drawing image pixels on a page.
enum class PageAccess {
    done,
    timed_out,  // the wait for the page lock timed out; nothing was read
    failed,     // the platform could not make room for the pixels, or the pages are gone
};

// Copies `area` (page pixels, whatever the viewport origin) of the active or
// visual page into `into`, which the caller has sized to area.cx x area.cy.
// Takes the page lock only while the pixels are copied. Runs on the caller's
// thread or, for the system menu's Save, on the window thread.
PageAccess platform_read_page_pixels(WindowState& state, const PageArea& area,
                                     bool use_active_page, PixelImage& into);

// Draws `image` on the active page with its top-left at viewport point
// (x, y), combined by `operation`, clipped to the page and to the viewport
// when it clips.
PageAccess platform_put_image(WindowState& state, int x, int y, const PixelImage& image,
                              PutOperation operation);

// Reads and decodes the BMP or PNG file `name` (ANSI code page); the file's
// size is checked against a limit before it is read, and every size in it
// before it is used. On failure `out` is left empty.
ImageError platform_load_image_file(const char* name, PixelImage& out);

// Writes `image` as the PNG file `name`, whole or not at all.
ImageError platform_save_png_file(const char* name, const PixelImage& image);

// ---- Image export ----------------------------------------------------------------

// Asks for a file name with the save dialog, which offers BMP and PNG; a
// name typed without an extension gets the selected type's. False when the
// user cancels.
bool platform_ask_save_file_name(std::string& name);

// Writes `area` of the active or visual page as a BMP file; true when written.
// (PNG files are written by the core through platform_read_page_pixels and
// platform_save_png_file.)
// With report_failure, a failure is shown in the error box.
bool platform_save_page_area(WindowState& state, const PageArea& area, bool use_active_page,
                             const char* file_name, bool report_failure);

// What print_image asks for: the title (null: the window's) and the width and
// margins in inches, already checked with print_arguments_valid.
struct PrintRequest {
    const char* title;
    double width_inches;
    double left_margin;
    double top_margin;
};

// Prints the rectangle with corners `corners` (both included, clamped to the
// page) of the window after the print dialog, fitted into the printable area;
// true when the job was sent. Records error_code::bad_size, printing nothing,
// when no image fits beside the margins.
bool platform_print_page_area(WindowState& state, const PrintRequest& request,
                              const Box& corners, bool use_active_page);

#endif
