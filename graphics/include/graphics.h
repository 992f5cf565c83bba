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
// shows an "Error" box and ends the process with status 0.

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

// Returns the next key byte typed into the current window, waiting for one (special keys: 0, scan code).
int read_key(void);

// ---- Errors --------------------------------------------------------------------

// Returns the current window's error code: 0 or a negative code.
int get_error_code(void);

// Returns the message for an error code 0..-23, or "Unknown error code".
const char* get_error_message(int code);

// ---- Images ------------------------------------------------------------------
// An image is a block of pixels in memory owned by the program: it belongs to
// no window, outlives the window it came from and can be put on any window.
// Free every image with free_image. Rectangles have both corners included, are
// relative to the viewport like every drawing call and are clamped to the page;
// corners may come in either order. A null image or an operation outside
// IMAGE_COPY..IMAGE_NOT records -11 and draws nothing; a failed get or load
// returns null and records a code (load_image_file only when a window is open).

typedef struct graphics_image graphics_image;

// How put_image combines an image's pixel i with the page's pixel p.
enum {
    IMAGE_COPY = 0,  // i
    IMAGE_XOR = 1,   // p XOR i: putting the same image twice restores the page
    IMAGE_OR = 2,    // p OR i
    IMAGE_AND = 3,   // p AND i
    IMAGE_NOT = 4    // NOT i
};

// Copies the active page's rectangle into a new image; null on failure.
graphics_image* get_image(int left, int top, int right, int bottom);

// Draws `image` on the active page with its top-left at (x, y), combined by `operation`.
void put_image(int x, int y, const graphics_image* image, int operation);

// Releases `image`; null does nothing.
void free_image(graphics_image* image);

// Returns the image's width in pixels, 0 for null.
int get_image_width(const graphics_image* image);

// Returns the image's height in pixels, 0 for null.
int get_image_height(const graphics_image* image);

// Loads a BMP (1, 4, 8, 16, 24, 32 bits) or PNG file into a new image; null on failure.
graphics_image* load_image_file(const char* file_name);

// ---- Image export ----------------------------------------------------------------
// Rectangles are in page pixels, corners included, clamped to the page; a null
// window means the current window; use_active_page false takes the shown page.

// Saves the rectangle as PNG when the name ends in .png, else BMP (null name: save dialog); true when written.
bool save_image_file(const char* file_name, int left, int top, int right,
                     int bottom, bool use_active_page, struct HWND__* window);

// Prints the rectangle width_inches wide at the margins, under `title` (null: the window's).
void print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, struct HWND__* window);

#ifdef __cplusplus
}
#endif

#endif
