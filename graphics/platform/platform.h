// The seam between the portable core and the platform: every platform
// function the core calls, declared with portable types only. One
// implementation exists (platform/win32/); a port supplies these functions.
//
// The drawing functions run on the caller's thread. Each takes the page lock
// (bounded wait), brings the active page up to the record's drawing state,
// draws, and releases the lock; they return false, drawing nothing, when the
// wait for the lock timed out.
#ifndef GRAPHICS_PLATFORM_PLATFORM_H
#define GRAPHICS_PLATFORM_PLATFORM_H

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
// and returns false. The record then belongs to the window thread.
bool platform_open_window(WindowState& state);

// Destroys the window and its pages; its thread then ends and releases the
// record. Returns once the pages are gone.
void platform_close_window(WindowState& state);

// The record of a window by its handle; null when it has none (any more).
WindowState* platform_window_record(HWND window);

// ---- Errors -----------------------------------------------------------------

// Modal "Error" box with `text`, or, when text is null, with the system's
// reason for the calling thread's last failure: the one path by which system
// failures reach the user.
void platform_error_box(const char* text);

// ---- Drawing (caller's thread) --------------------------------------------------

bool platform_draw_line(WindowState& state, int x1, int y1, int x2, int y2);

// Connects `count` points given as x, y pairs.
bool platform_draw_polyline(WindowState& state, const int* xy, int count);

// Fills left..right-1 by top..bottom-1 with the fill style.
bool platform_fill_bar(WindowState& state, const Box& area);

// Draws `text` (null: nothing) at (x, y) with the text state.
bool platform_draw_text(WindowState& state, int x, int y, const char* text);

// Adds `client_area` (null: the whole client area) to what the window thread
// repaints from the visual page at its next frame.
void platform_queue_repaint(WindowState& state, const Box* client_area);

// ---- Input ---------------------------------------------------------------------

// The next key byte typed into the window, waiting for one.
int platform_read_key(WindowState& state);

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

// Prints the rectangle with corners `corners` (both included, clamped to the
// page) of `window` (null: the current window) after the print dialog.
void platform_print_page_area(HWND window, const char* title, double width_inches,
                              double left_margin, double top_margin, const Box& corners,
                              bool use_active_page);

#endif
