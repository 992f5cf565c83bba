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

struct HWND__;
typedef struct HWND__* HWND;

// ---- Windows ---------------------------------------------------------------

// Opens a window whose client area is width x height pixels with its outer
// top-left corner at (left, top); an empty title gives a frame without caption.
// Returns the new window number (0, 1, 2, ...) or -1 on failure.
int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits);

// Closes window `number`; -1 closes the current window, -2 every window.
void close_window(int number);

// ---- Colours and line style --------------------------------------------------
// A colour value 0..15 names a palette entry; any other value is 0x00BBGGRR.

// Sets the drawing colour used for lines, outlines and text.
void set_draw_color(int color);

// Sets the background colour behind text, hatch lines and pattern 1-bits.
void set_background_color(int color);

// Sets line style 0..3 (solid, short, long-short, long dashes) or 4 (the low
// 16 bits of `pattern`, bit 0 first) and the line thickness in pixels.
// A style outside 0..4 changes nothing and records error code -11.
void set_line_style(int style, int pattern, int thickness);

// Sets fill style 0..11 and the fill colour for later bars; 12 is accepted and
// changes nothing; any other style changes nothing and records error code -11.
void set_fill_style(int style, int color);

// ---- Primitives --------------------------------------------------------------

// Draws a line from (x1, y1) to (x2, y2) with the current pen.
void draw_line(int x1, int y1, int x2, int y2);

// Draws the outline of the rectangle with the given corners.
void draw_rectangle(int left, int top, int right, int bottom);

// Fills x = left..right-1, y = top..bottom-1 with the fill style, no outline.
void fill_bar(int left, int top, int right, int bottom);

// Moves the drawing origin to (left, top) on all pages; non-zero `clip` clips
// drawing to the rectangle.
void set_viewport(int left, int top, int right, int bottom, int clip);

// ---- Text --------------------------------------------------------------------

// Selects font 0..10, direction and size 0..10 for all pages; the font is
// released when the window closes. Direction 0 is horizontal and 1 vertical
// (running upwards); any value is accepted and turns the text direction x 90
// degrees counter-clockwise. Size 0 scales the font's size 4 (font 0: the
// default size) by the whole factors multiplier / divisor of the window's
// character multipliers; a divisor of 0 gives factor 0, the platform's
// default size in that direction. A font outside 0..10 records error code
// -14 and a size outside 0..10 error code -11; in both cases nothing changes
// (the text style and the pages' font stay as they were).
void set_text_style(int font, int direction, int char_size);

// Draws `text` at (x, y) in the drawing colour, its character cells filled
// with the background colour. The justification is applied to all pages at
// the first text output after the window opens; a direction set later turns
// the text but keeps that justification. By default (x, y) is the top-left
// corner of the string; for text already vertical at that first output, the
// top-right corner of the turned string, which runs upwards to the point.
// The whole window is repainted, even for "".
void draw_text_at(int x, int y, const char* text);

// ---- Keyboard ----------------------------------------------------------------

// Returns the next key byte typed into the current window, waiting for one.
// Special keys arrive as 0 followed by the key's scan code.
int read_key();

// ---- Errors --------------------------------------------------------------------

// Returns the current window's error code: 0 or a negative code.
int get_error_code();

// Returns the message for an error code 0..-15, or "Unknown error code".
const char* get_error_message(int code);

// ---- Image export ----------------------------------------------------------------

// Saves the page rectangle (corners included, clamped to the page) as a .bmp
// file; a null file_name asks the user with the save dialog (and a failed
// write is then shown in an error box). A null window means the current
// window. Returns true when the file was written.
bool save_image_file(const char* file_name, int left, int top, int right,
                     int bottom, bool use_active_page, HWND window);

// Prints the page rectangle width_inches wide at the margins (inches) after
// the print dialog, with `title` (or the window's title when null) above it.
void print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, HWND window);

#endif
