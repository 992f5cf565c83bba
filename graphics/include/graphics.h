// Public interface of the graphics library: a procedural 2D drawing API over
// Win32 GDI. Every operation works on the current window, which is the window
// most recently opened. Coordinates are integer pixels, x to the right and y
// downwards from the viewport's top-left corner.
//
// This header deliberately does not include <windows.h>; the one handle type
// that appears in a signature is forward-declared the way the platform
// declares it, so including both headers in either order is fine.
#ifndef GRAPHICS_GRAPHICS_H
#define GRAPHICS_GRAPHICS_H

// The header is C (C99) as well as C++: every call has C linkage.
#ifndef __cplusplus
#include <stdbool.h>
#endif

// The platform's window handle, declared as the platform declares it; C code
// that has not included the platform's header writes struct HWND__*.
struct HWND__;
#ifdef __cplusplus
typedef struct HWND__* HWND;
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- Windows ---------------------------------------------------------------
// Window numbers start at 0 and are never reused; the window opened last is the
// current window. An operation that needs a current window when there is none
// shows an "Error" box and ends the process with status 0. Sizes: each side
// 1..32767 and at most 16,777,216 pixels in all (4096 x 4096); any other size
// gives -1 without a box and records -11 on the current window, if any. A
// title longer than 4095 characters is cut to 4095. Windows still open when
// the process ends through exit (or main returning) are closed first.

// Opens a width x height client area at outer (left, top); returns its number or -1.
int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits);

// Closes window `number`; -1 closes the current window, -2 every window.
void close_window(int number);

// ---- Colours, lines and fills ------------------------------------------------
// A colour value 0..15 names a palette entry; any other value is 0x00BBGGRR.
// Argument errors change nothing and are recorded for get_error_code: a line
// style outside 0..4 or a fill style outside 0..12 records -11.

// Sets the colour of lines, outlines and text.
void set_draw_color(int color);

// Sets the background colour behind text, between hatch lines and in pattern gaps.
void set_background_color(int color);

// Sets style 0..3 (solid, dashes, long-short, long) or 4 (`pattern`'s low 16 bits) and thickness.
void set_line_style(int style, int pattern, int thickness);

// Sets fill style 0..11 and the fill colour for later bars; 12 changes nothing.
void set_fill_style(int style, int color);

// ---- Primitives --------------------------------------------------------------

// Draws a line from (x1, y1) to (x2, y2) with the current line style and colour.
void draw_line(int x1, int y1, int x2, int y2);

// Draws the outline of the rectangle with the given corners.
void draw_rectangle(int left, int top, int right, int bottom);

// Fills x = left..right-1, y = top..bottom-1 with the fill style, without outline.
void fill_bar(int left, int top, int right, int bottom);

// Moves the drawing origin to (left, top) on all pages; non-zero `clip` clips to the rectangle.
void set_viewport(int left, int top, int right, int bottom, int clip);

// ---- Text --------------------------------------------------------------------
// Direction 0 is horizontal, 1 vertical (running upwards); any value turns the
// text by direction x 90 degrees. Size 0 scales size 4 (font 0: the default
// size) by the window's whole character factors; a divisor of 0 gives factor 0.
// A font outside 0..10 records -14 and a size outside 0..10 records -11, and
// nothing changes. The justification (default: (x, y) is the top-left corner)
// is fixed at the first text output after the window opens; a direction set
// later turns the text but keeps it.

// Selects font 0..10, direction and character size 0..10 for all pages.
void set_text_style(int font, int direction, int char_size);

// Draws `text` at (x, y) in the drawing colour on cells of the background colour.
void draw_text_at(int x, int y, const char* text);

// ---- Keyboard ----------------------------------------------------------------
// A read_key waiting while its window is closed (from any thread) returns 0
// and records -16 on that window.

// Returns the next key byte typed into the current window, waiting for one (special keys: 0, scan code).
int read_key(void);

// ---- Errors --------------------------------------------------------------------

// Returns the current window's error code: 0 or a negative code.
int get_error_code(void);

// Returns the message for an error code 0..-17, or "Unknown error code".
const char* get_error_message(int code);

// ---- Image export ----------------------------------------------------------------
// Rectangles are in page pixels, corners included, clamped to the page; a null
// window means the current window; use_active_page false takes the shown page.
// A handle that is not an open window of this library (a closed one, another
// program's) does nothing, returns false and records -17 on the current
// window, if any. Printing needs a finite width > 0 and finite margins >= 0
// (else -11, nothing printed); the image is made narrower, in proportion,
// where it would leave the printable area, and nothing is printed (-11) when
// the margins leave no room.

// Saves the rectangle as a .bmp file (a null name asks with the save dialog); true when written.
bool save_image_file(const char* file_name, int left, int top, int right,
                     int bottom, bool use_active_page, struct HWND__* window);

// Prints the rectangle width_inches wide at the margins, under `title` (null: the window's); true when sent.
bool print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, struct HWND__* window);

#ifdef __cplusplus
}
#endif

#endif
