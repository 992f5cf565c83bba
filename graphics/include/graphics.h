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
// Lines light both end points (a line from a point to itself lights it) in
// every thickness; a one-pixel horizontal or vertical line of style 4 lights
// exactly the pattern's 1-bits, bit 0 at (x1, y1) (slanted lines measure the
// dashes along their length). Any int
// coordinates are accepted: only the part on the page is drawn, and drawn
// areas reach the screen within a frame whatever the coordinates and
// thickness.

// Draws a line from (x1, y1) to (x2, y2) with the current line style and colour.
void draw_line(int x1, int y1, int x2, int y2);

// Draws the outline of the rectangle with the given corners (thick outlines have whole corners).
void draw_rectangle(int left, int top, int right, int bottom);

// Fills x = left..right-1, y = top..bottom-1 with the fill style, without outline.
void fill_bar(int left, int top, int right, int bottom);

// Moves the drawing origin to (left, top) on all pages; non-zero `clip` clips to the rectangle.
void set_viewport(int left, int top, int right, int bottom, int clip);

// ---- Shapes and pixels ------------------------------------------------------
// Outlines take the drawing colour, line style and thickness; interiors the
// fill style and fill colour. Angles are whole degrees counter-clockwise from
// 3 o'clock, along the radial from the centre; an arc runs counter-clockwise
// from start to end (350 to 10 sweeps 20 degrees), a difference of 360 or
// more either way sweeps the whole ellipse and equal angles otherwise draw
// nothing. A radius 0 draws the point or line the shape collapses to; a
// negative radius or one above 65,536 records -11 and draws nothing.
// Points are `count` x, y pairs; polygons are filled by the even-odd rule and
// closed by a line from the last point to the first; 1 or 2 points draw a
// point or a line; a count below 0 or above 4,194,304, or a null array with a
// count above 0, records -11 and draws nothing. Coordinates may be any int:
// only what lies on the page is drawn.
// get_pixel gives a palette number 0..15 when the pixel has the colour of a
// palette entry (the lowest such number), otherwise the packed 0x00BBGGRR
// value; a packed value 0..15 comes back as 0x01000000 | value, which every
// colour call reads as the same packed colour, so put_pixel(x, y,
// get_pixel(x, y)) never changes a pixel. Off the page or outside the clip
// rectangle it gives -1.
// flood_fill stays inside the clip rectangle (or the page); from a pixel of
// the border colour or off the page it does nothing; when its working memory
// (about five bytes per page pixel) cannot be had it records -7 and draws
// nothing.
// The drawing position is in viewport coordinates; set_viewport moves it to
// (0, 0); relative moves stop at the ends of the int range.

// Sets pixel (x, y) to `color` (palette number or packed value).
void put_pixel(int x, int y, int color);

// Returns the colour value of pixel (x, y) of the active page, or -1 off the page.
int get_pixel(int x, int y);

// Draws the circle of `radius` around (x, y).
void draw_circle(int x, int y, int radius);

// Draws the ellipse of radii x_radius, y_radius around (x, y).
void draw_ellipse(int x, int y, int x_radius, int y_radius);

// Draws the arc of the circle of `radius` around (x, y) from start_degrees to end_degrees.
void draw_arc(int x, int y, int start_degrees, int end_degrees, int radius);

// Draws the arc of the ellipse of radii x_radius, y_radius from start_degrees to end_degrees.
void draw_elliptical_arc(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius);

// Fills the ellipse of radii x_radius, y_radius around (x, y) and outlines it.
void fill_ellipse(int x, int y, int x_radius, int y_radius);

// Fills the pie slice of the circle of `radius` from start_degrees to end_degrees and outlines it.
void fill_pie(int x, int y, int start_degrees, int end_degrees, int radius);

// Fills the pie slice of the ellipse of radii x_radius, y_radius and outlines it.
void fill_elliptical_pie(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius);

// Draws the closed outline through `count` points (x, y pairs).
void draw_polygon(int count, const int* points);

// Fills the polygon through `count` points (x, y pairs) and outlines it.
void fill_polygon(int count, const int* points);

// Draws lines from point to point through `count` points (x, y pairs), not closed.
void draw_polyline(int count, const int* points);

// Fills with the fill style the area around (x, y) bounded by pixels of border_color (4-connected).
void flood_fill(int x, int y, int border_color);

// Moves the drawing position to (x, y).
void move_to(int x, int y);

// Moves the drawing position by (dx, dy).
void move_relative(int dx, int dy);

// Draws a line from the drawing position to (x, y) and moves the position there.
void line_to(int x, int y);

// Draws a line from the drawing position by (dx, dy) and moves the position there.
void line_relative(int dx, int dy);

// Returns the drawing position's x.
int get_x(void);

// Returns the drawing position's y.
int get_y(void);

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

// Returns the message for an error code 0..-15, or "Unknown error code".
const char* get_error_message(int code);

// ---- Image export ----------------------------------------------------------------
// Rectangles are in page pixels, corners included, clamped to the page; a null
// window means the current window; use_active_page false takes the shown page.

// Saves the rectangle as a .bmp file (a null name asks with the save dialog); true when written.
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
