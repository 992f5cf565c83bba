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

// GRAPHICS_API marks the public calls. The library's build defines
// GRAPHICS_BUILDING_DLL when it makes the DLL; programs that use the DLL get
// GRAPHICS_DLL from the library's CMake target or pkg-config file (define it
// yourself otherwise); a static library needs neither.
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(GRAPHICS_BUILDING_DLL)
#define GRAPHICS_API __declspec(dllexport)
#elif defined(GRAPHICS_DLL)
#define GRAPHICS_API __declspec(dllimport)
#else
#define GRAPHICS_API
#endif
#elif defined(__GNUC__) && __GNUC__ >= 4
#define GRAPHICS_API __attribute__((visibility("default")))
#else
#define GRAPHICS_API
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
GRAPHICS_API int open_window(int width, int height, const char* title, int left, int top,
                bool double_buffer, bool close_exits);

// Closes window `number`; -1 closes the current window, -2 every window.
GRAPHICS_API void close_window(int number);

// ---- Pages, frames and several windows -----------------------------------------
// Each window has pages 0..3 of its client area's size. Drawing goes to the
// active page; the window shows the visual page. A window starts with both on
// page 0, or, opened with double_buffer, drawing on page 1 while page 0 is
// shown. A page number outside 0..3 changes nothing and records -11. The
// clearing calls put the drawing position back at the viewport origin.
// wait_for_frame keeps a steady schedule that does not drift over time; a rate
// outside 1..1000 waits for nothing. Window numbers are those open_window
// returned; a click on the close control of a window opened without
// close_exits is reported by close_requested, and the window stays open.

// Makes `page` 0..3 the page that drawing goes to.
GRAPHICS_API void set_active_page(int page);

// Shows `page` 0..3: the whole client area is copied from it before the call returns.
GRAPHICS_API void set_visual_page(int page);

// Returns the number of the page that drawing goes to.
GRAPHICS_API int get_active_page(void);

// Returns the number of the page the window shows.
GRAPHICS_API int get_visual_page(void);

// Fills the whole active page with the background colour, ignoring the viewport.
GRAPHICS_API void clear_page(void);

// Fills the viewport's rectangle (clipped to the page) with the background colour.
GRAPHICS_API void clear_viewport(void);

// Returns the width of the current window's pages (its client area) in pixels.
GRAPHICS_API int get_window_width(void);

// Returns the height of the current window's pages (its client area) in pixels.
GRAPHICS_API int get_window_height(void);

// Off: drawing on the shown page waits for refresh_window or a flip; on again shows it.
GRAPHICS_API void set_auto_refresh(bool on);

// Copies the whole visual page to the client area before it returns.
GRAPHICS_API void refresh_window(void);

// Sleeps until the next frame is due; a frame already late returns at once and restarts the schedule.
GRAPHICS_API void wait_for_frame(int frames_per_second);

// Sleeps `milliseconds` (0 or less: not at all) as precisely as the system's timers allow.
GRAPHICS_API void sleep_ms(int milliseconds);

// Makes open window `number` current; false, changing nothing, when it is not open.
GRAPHICS_API bool set_current_window(int number);

// True while window `number` is open.
GRAPHICS_API bool is_window_open(int number);

// True when the user has clicked the current window's close control since the last call.
GRAPHICS_API bool close_requested(void);

// ---- Colours, lines and fills ------------------------------------------------
// A colour value 0..15 names a palette entry; any other value is 0x00BBGGRR.
// Argument errors change nothing and are recorded for get_error_code: a line
// style outside 0..4 or a fill style outside 0..12 records -11.

// Sets the colour of lines, outlines and text.
GRAPHICS_API void set_draw_color(int color);

// Sets the background colour behind text, between hatch lines and in pattern gaps.
GRAPHICS_API void set_background_color(int color);

// Sets style 0..3 (solid, dashes, long-short, long) or 4 (`pattern`'s low 16 bits) and thickness.
GRAPHICS_API void set_line_style(int style, int pattern, int thickness);

// Sets fill style 0..11 and the fill colour for later bars; 12 changes nothing.
GRAPHICS_API void set_fill_style(int style, int color);

// The drawing operation combines the colour c of what lines, outlines, bars
// and shapes draw with the page's pixel p, by the constants of put_image:
// IMAGE_COPY (c, the default), IMAGE_XOR (p XOR c), IMAGE_OR (p OR c),
// IMAGE_AND (p AND c) or IMAGE_NOT (NOT c). It applies to draw_line,
// line_to, line_relative, draw_rectangle, fill_bar, draw_polygon,
// fill_polygon, draw_polyline and every circle, ellipse, arc and pie; not to
// put_pixel, flood_fill, text, clears or put_image. One call combines each
// pixel it lights once, with the colour the call would leave there in
// IMAGE_COPY (a filled shape's outline over its interior: the outline's
// colour), so a shape drawn twice with IMAGE_XOR leaves the page as it was.
// Fill patterns and hatches combine both their colours. Another value
// records -11 and changes nothing; a reset goes back to IMAGE_COPY.

// Sets the drawing operation of later lines, outlines, bars and shapes.
GRAPHICS_API void set_draw_operation(int operation);

// Returns the drawing operation (IMAGE_COPY..IMAGE_NOT).
GRAPHICS_API int get_draw_operation(void);

// ---- Primitives --------------------------------------------------------------
// Lines light both end points (a line from a point to itself lights it) in
// every thickness; a one-pixel horizontal or vertical line of style 4 lights
// exactly the pattern's 1-bits, bit 0 at (x1, y1) (slanted lines measure the
// dashes along their length). Any int
// coordinates are accepted: only the part on the page is drawn, and drawn
// areas reach the screen within a frame whatever the coordinates and
// thickness.

// Draws a line from (x1, y1) to (x2, y2) with the current line style and colour.
GRAPHICS_API void draw_line(int x1, int y1, int x2, int y2);

// Draws the outline of the rectangle with the given corners (thick outlines have whole corners).
GRAPHICS_API void draw_rectangle(int left, int top, int right, int bottom);

// Fills x = left..right-1, y = top..bottom-1 with the fill style, without outline.
GRAPHICS_API void fill_bar(int left, int top, int right, int bottom);

// Moves the drawing origin to (left, top) on all pages; non-zero `clip` clips to the rectangle.
GRAPHICS_API void set_viewport(int left, int top, int right, int bottom, int clip);

// ---- Shapes and pixels ------------------------------------------------------
// Outlines take the drawing colour, line style and thickness; interiors the
// fill style and fill colour. Angles are whole degrees counter-clockwise from
// 3 o'clock, along the radial from the centre; an arc runs counter-clockwise
// from start to end (350 to 10 sweeps 20 degrees), a difference of 360 or
// more either way sweeps the whole ellipse and equal angles otherwise draw
// nothing. An arc and a pie's outline light both end points (where the
// radials cross the ellipse); an arc shorter than 4 pixels is the line
// between them. A radius 0 draws the point or line the shape collapses to; a
// negative radius or one above 65,536 records -11 and draws nothing.
// Points are `count` x, y pairs; polygons are filled by the even-odd rule and
// closed by a line from the last point to the first; 1 or 2 points, or
// points all on one pixel, draw a point or a line; a count below 0 or above
// 4,194,304, or a null array with a count above 0, records -11 and draws
// nothing. Coordinates may be any int: only what lies on the page is drawn.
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
GRAPHICS_API void put_pixel(int x, int y, int color);

// Returns the colour value of pixel (x, y) of the active page, or -1 off the page.
GRAPHICS_API int get_pixel(int x, int y);

// Draws the circle of `radius` around (x, y).
GRAPHICS_API void draw_circle(int x, int y, int radius);

// Draws the ellipse of radii x_radius, y_radius around (x, y).
GRAPHICS_API void draw_ellipse(int x, int y, int x_radius, int y_radius);

// Draws the arc of the circle of `radius` around (x, y) from start_degrees to end_degrees.
GRAPHICS_API void draw_arc(int x, int y, int start_degrees, int end_degrees, int radius);

// Draws the arc of the ellipse of radii x_radius, y_radius from start_degrees to end_degrees.
GRAPHICS_API void draw_elliptical_arc(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius);

// Fills the ellipse of radii x_radius, y_radius around (x, y) and outlines it.
GRAPHICS_API void fill_ellipse(int x, int y, int x_radius, int y_radius);

// Fills the pie slice of the circle of `radius` from start_degrees to end_degrees and outlines it.
GRAPHICS_API void fill_pie(int x, int y, int start_degrees, int end_degrees, int radius);

// Fills the pie slice of the ellipse of radii x_radius, y_radius and outlines it.
GRAPHICS_API void fill_elliptical_pie(int x, int y, int start_degrees, int end_degrees, int x_radius,
                         int y_radius);

// Draws the closed outline through `count` points (x, y pairs).
GRAPHICS_API void draw_polygon(int count, const int* points);

// Fills the polygon through `count` points (x, y pairs) and outlines it.
GRAPHICS_API void fill_polygon(int count, const int* points);

// Draws lines from point to point through `count` points (x, y pairs), not closed.
GRAPHICS_API void draw_polyline(int count, const int* points);

// Fills with the fill style the area around (x, y) bounded by pixels of border_color (4-connected).
GRAPHICS_API void flood_fill(int x, int y, int border_color);

// Moves the drawing position to (x, y).
GRAPHICS_API void move_to(int x, int y);

// Moves the drawing position by (dx, dy).
GRAPHICS_API void move_relative(int dx, int dy);

// Draws a line from the drawing position to (x, y) and moves the position there.
GRAPHICS_API void line_to(int x, int y);

// Draws a line from the drawing position by (dx, dy) and moves the position there.
GRAPHICS_API void line_relative(int dx, int dy);

// Returns the drawing position's x.
GRAPHICS_API int get_x(void);

// Returns the drawing position's y.
GRAPHICS_API int get_y(void);

// ---- Text --------------------------------------------------------------------
// Direction 0 is horizontal, 1 vertical (running upwards); any value turns the
// text by direction x 90 degrees. Size 0 scales size 4 (font 0: the default
// size) by the window's whole character factors; a divisor of 0 gives factor 0.
// A font outside 0..10 records -14 and a size outside 0..10 records -11, and
// nothing changes. Until set_text_justify is called, the justification
// (default: (x, y) is the top-left corner) is fixed at the first text output
// after the window opens, and a direction set later turns the text but keeps
// it; after set_text_justify it places every text by the edges of the box it
// covers on the page, in any direction. A null text or a justification out of
// range records -11.

// Horizontal justification: where x lies on the text's box.
#define GRAPHICS_TEXT_LEFT 0
#define GRAPHICS_TEXT_CENTER 1
#define GRAPHICS_TEXT_RIGHT 2
// Vertical justification: where y lies on the text's box (baseline: horizontal text only).
#define GRAPHICS_TEXT_BOTTOM 0
#define GRAPHICS_TEXT_MIDDLE 1
#define GRAPHICS_TEXT_TOP 2
#define GRAPHICS_TEXT_BASELINE 3

// Selects font 0..10, direction and character size 0..10 for all pages.
GRAPHICS_API void set_text_style(int font, int direction, int char_size);

// Draws `text` at (x, y) in the drawing colour, on cells of the background colour unless see-through.
GRAPHICS_API void draw_text_at(int x, int y, const char* text);

// Places later texts: x by GRAPHICS_TEXT_LEFT..RIGHT, y by GRAPHICS_TEXT_BOTTOM..BASELINE.
GRAPHICS_API void set_text_justify(int horizontal, int vertical);

// true (the default): text on cells of the background colour; false: on the page as it is.
GRAPHICS_API void set_text_opaque(bool opaque);

// How text's edges are drawn (set_text_smoothing): crisp text has only the
// drawing colour on its cells, smooth text is anti-aliased with shades
// between the drawing colour and what lies beneath. The default is crisp for
// font 0 (the small fixed-pitch font) and smooth for the others.
#define GRAPHICS_TEXT_SMOOTHING_DEFAULT 0
#define GRAPHICS_TEXT_CRISP 1
#define GRAPHICS_TEXT_SMOOTH 2

// Chooses crisp or smooth text for later texts of the window (out of range records -11).
GRAPHICS_API void set_text_smoothing(int smoothing);

// Returns the width in pixels that draw_text_at would cover with the current text style.
GRAPHICS_API int text_width(const char* text);

// Returns the height in pixels that draw_text_at would cover with the current text style.
GRAPHICS_API int text_height(const char* text);

// ---- Keyboard ----------------------------------------------------------------
// A read_key waiting while its window is closed (from any thread) returns 0
// and records -16 on that window.
// key_down takes 'A'..'Z' (or 'a'..'z'), '0'..'9' or a GRAPHICS_KEY_ number:
// the Escape, Enter and Space characters, or 256 plus the scan code that
// read_key gives after its 0 byte. It answers for the current window: a key is
// down from its press in that window until its release or until the window
// loses the keyboard. Any other number records -11 and answers false.

#define GRAPHICS_KEY_ENTER 13
#define GRAPHICS_KEY_ESCAPE 27
#define GRAPHICS_KEY_SPACE 32
#define GRAPHICS_KEY_F1 (256 + 0x3B)
#define GRAPHICS_KEY_F2 (256 + 0x3C)
#define GRAPHICS_KEY_F3 (256 + 0x3D)
#define GRAPHICS_KEY_F4 (256 + 0x3E)
#define GRAPHICS_KEY_F5 (256 + 0x3F)
#define GRAPHICS_KEY_F6 (256 + 0x40)
#define GRAPHICS_KEY_F7 (256 + 0x41)
#define GRAPHICS_KEY_F8 (256 + 0x42)
#define GRAPHICS_KEY_F9 (256 + 0x43)
#define GRAPHICS_KEY_HOME (256 + 0x47)
#define GRAPHICS_KEY_UP (256 + 0x48)
#define GRAPHICS_KEY_PAGE_UP (256 + 0x49)
#define GRAPHICS_KEY_LEFT (256 + 0x4B)
#define GRAPHICS_KEY_CLEAR (256 + 0x4C)
#define GRAPHICS_KEY_RIGHT (256 + 0x4D)
#define GRAPHICS_KEY_END (256 + 0x4F)
#define GRAPHICS_KEY_DOWN (256 + 0x50)
#define GRAPHICS_KEY_PAGE_DOWN (256 + 0x51)
#define GRAPHICS_KEY_INSERT (256 + 0x52)
#define GRAPHICS_KEY_DELETE (256 + 0x53)

// Returns the next key byte typed into the current window, waiting for one (special keys: 0, scan code).
GRAPHICS_API int read_key(void);

// Returns the next key typed into the current window as one number, waiting
// for one: a character (1..255), or for a special key its GRAPHICS_KEY_ number
// (256 plus the scan code). It shares read_key's queue: a key taken by either
// is gone for both. 0 when the window closes while it waits.
GRAPHICS_API int read_key_code(void);

// True when read_key would return at once; never waits and takes no key.
GRAPHICS_API bool key_waiting(void);

// True while `key` is held down in the current window.
GRAPHICS_API bool key_down(int key);

// ---- Mouse -------------------------------------------------------------------
// Positions are client-area pixels of the current window (the viewport does
// not move them). Each of the ten kinds of event has a queue of its own that
// keeps only the latest event (the default) or every event, oldest first. A
// kind outside MOUSE_MOVE..MOUSE_MIDDLE_DOUBLE_CLICK or a button outside
// MOUSE_BUTTON_LEFT..MOUSE_BUTTON_MIDDLE records -11 and changes nothing.
// Handlers run on the window's own thread, outside every lock of the library:
// they may draw and read the mouse and keys, and must not wait for the program.

#define MOUSE_MOVE 0
#define MOUSE_LEFT_DOWN 1
#define MOUSE_LEFT_UP 2
#define MOUSE_LEFT_DOUBLE_CLICK 3
#define MOUSE_RIGHT_DOWN 4
#define MOUSE_RIGHT_UP 5
#define MOUSE_RIGHT_DOUBLE_CLICK 6
#define MOUSE_MIDDLE_DOWN 7
#define MOUSE_MIDDLE_UP 8
#define MOUSE_MIDDLE_DOUBLE_CLICK 9

#define MOUSE_BUTTON_LEFT 0
#define MOUSE_BUTTON_RIGHT 1
#define MOUSE_BUTTON_MIDDLE 2

// A function called with the position of an event.
typedef void (*graphics_mouse_handler)(int x, int y);

// Returns x of the last mouse event in the current window (0 before any).
GRAPHICS_API int get_mouse_x(void);

// Returns y of the last mouse event in the current window (0 before any).
GRAPHICS_API int get_mouse_y(void);

// True when an event of `kind` waits in its queue.
GRAPHICS_API bool mouse_clicked(int kind);

// Takes the oldest event of `kind` into *x, *y (either may be null); false when none waits.
GRAPHICS_API bool get_mouse_click(int kind, int* x, int* y);

// Empties the queue of `kind`.
GRAPHICS_API void clear_mouse_clicks(int kind);

// true: the queue of `kind` keeps every event; false (the default): only the latest.
GRAPHICS_API void set_mouse_keep_all(int kind, bool keep_all);

// Calls `handler` (null: none) with the position of every later event of `kind`.
GRAPHICS_API void set_mouse_handler(int kind, graphics_mouse_handler handler);

// True while `button` is held down in the current window.
GRAPHICS_API bool mouse_button_down(int button);

// Returns the wheel notches turned in the current window since its last reset (away from the user: up).
GRAPHICS_API int get_mouse_wheel(void);

// Sets the current window's wheel count back to 0.
GRAPHICS_API void reset_mouse_wheel(void);

// ---- Events --------------------------------------------------------------------
// Each window keeps its keys, mouse events, wheel turns, close requests and
// focus changes in one queue, in the order they happened. It holds at most
// GRAPHICS_EVENT_CAPACITY events: when a program does not read them, the
// oldest is dropped for each new one, and the next event taken says in `lost`
// how many were dropped. An event is taken once, by whichever road takes it
// first: a key typed taken here is gone from read_key's queue and a key read
// with read_key or read_key_code is gone from here; the same holds for a
// mouse event and its kind's queue (get_mouse_click), and for a close request
// and close_requested. clear_mouse_clicks empties only its kind's queue.
// key_down, key_pressed, key_released, mouse_button_down and the wheel count
// are states, not queues: the event queue neither reads nor changes them.

#define GRAPHICS_EVENT_CAPACITY 1024

// Kinds of events: the ten mouse kinds keep their MOUSE_ numbers.
#define GRAPHICS_EVENT_KEY_TYPED 10     /* a character or special key, as read_key_code gives it */
#define GRAPHICS_EVENT_KEY_DOWN 11      /* a key of key_down pressed (not its repeats) */
#define GRAPHICS_EVENT_KEY_UP 12        /* and released */
#define GRAPHICS_EVENT_WHEEL 13         /* the wheel turned by `wheel` notches */
#define GRAPHICS_EVENT_CLOSE_REQUEST 14 /* the close control of a window without close_exits */
#define GRAPHICS_EVENT_FOCUS_GAINED 15  /* the window got the keyboard */
#define GRAPHICS_EVENT_FOCUS_LOST 16    /* and lost it: every key and button counts as up */

typedef struct graphics_event {
    int kind;     /* MOUSE_MOVE..MOUSE_MIDDLE_DOUBLE_CLICK or a GRAPHICS_EVENT_ kind */
    int key;      /* key typed: the first byte read_key gives (0 for a special key) */
    int code;     /* key typed: read_key_code's number; key down or up: the key's
                     number of key_down (letters upper case); otherwise 0 */
    int x, y;     /* the mouse position (client-area pixels) when it happened */
    int buttons;  /* buttons held just after it: 1 left, 2 right, 4 middle */
    int wheel;    /* wheel: notches turned, away from the user positive */
    int window;   /* the window's number */
    int lost;     /* events dropped (queue full) before this one since the last taken */
} graphics_event;

// Takes the current window's oldest event into *event without waiting; false
// when none is queued (*event is then left as it was).
GRAPHICS_API bool poll_event(graphics_event* event);

// Takes the current window's oldest event into *event, waiting up to
// timeout_ms milliseconds for one (0: not at all, negative: as long as it
// takes). False when none came in time, or when the window was closed while
// it waited (-16 recorded on the window then). Other threads' calls go on
// while it waits.
GRAPHICS_API bool wait_event(graphics_event* event, int timeout_ms);

// True when `key` (a number of key_down) went down in the current window
// since the last key_pressed about that key (or since the window opened);
// asking clears it. A press shorter than a frame counts.
GRAPHICS_API bool key_pressed(int key);

// The same for the key going up.
GRAPHICS_API bool key_released(int key);

// ---- Errors --------------------------------------------------------------------
// Every code a call records, as X(name, code, message): the constants below
// and get_error_message's texts are made from this one table. Codes never
// change; new ones are added at the end. Codes -1 to -6, -8 to -10, -13 and -15 are
// kept for programs that test them and are never recorded.

#define GRAPHICS_ERROR_TABLE(X)                                                       \
    X(GRAPHICS_ERROR_NONE, 0, "No error")                                             \
    X(GRAPHICS_ERROR_NOT_INSTALLED, -1, "Graphics not installed")                     \
    X(GRAPHICS_ERROR_NO_HARDWARE, -2, "Graphics hardware not detected")               \
    X(GRAPHICS_ERROR_DRIVER_NOT_FOUND, -3, "Device driver not found")                 \
    X(GRAPHICS_ERROR_INVALID_DRIVER, -4, "Invalid device driver file")                \
    X(GRAPHICS_ERROR_DRIVER_MEMORY, -5, "Insufficient memory to load driver")         \
    X(GRAPHICS_ERROR_SCAN_FILL_MEMORY, -6, "Out of memory in scan fill")              \
    X(GRAPHICS_ERROR_FLOOD_FILL_MEMORY, -7, "Out of memory in flood fill")            \
    X(GRAPHICS_ERROR_FONT_NOT_FOUND, -8, "Font file not found")                       \
    X(GRAPHICS_ERROR_FONT_MEMORY, -9, "Not enough memory to load font")               \
    X(GRAPHICS_ERROR_INVALID_MODE, -10, "Invalid mode for selected driver")           \
    X(GRAPHICS_ERROR_GENERAL, -11, "Graphics error")                                  \
    X(GRAPHICS_ERROR_IO, -12, "Graphics I/O error")                                   \
    X(GRAPHICS_ERROR_INVALID_FONT_FILE, -13, "Invalid font file")                     \
    X(GRAPHICS_ERROR_INVALID_FONT, -14, "Invalid font number")                        \
    X(GRAPHICS_ERROR_INVALID_DEVICE, -15, "Invalid device number")                    \
    X(GRAPHICS_ERROR_WINDOW_CLOSED, -16, "Window closed")                             \
    X(GRAPHICS_ERROR_NOT_A_WINDOW, -17, "Not a window of this library")               \
    X(GRAPHICS_ERROR_IMAGE_FILE_NOT_FOUND, -18, "Image file not found")               \
    X(GRAPHICS_ERROR_IMAGE_FILE_UNREADABLE, -19, "Image file could not be read")      \
    X(GRAPHICS_ERROR_IMAGE_FILE_TRUNCATED, -20, "Image file is truncated")            \
    X(GRAPHICS_ERROR_IMAGE_FILE_INVALID, -21, "Image file is not a valid image")      \
    X(GRAPHICS_ERROR_IMAGE_FORMAT_UNSUPPORTED, -22, "Image format not supported")     \
    X(GRAPHICS_ERROR_IMAGE_TOO_LARGE, -23, "Image is too large")                      \
    X(GRAPHICS_ERROR_IMAGE_CODEC_FAILED, -24, "Image codec failed")                   \
    X(GRAPHICS_ERROR_IMAGE_WRITE_FAILED, -25, "Image file could not be written")      \
    X(GRAPHICS_ERROR_NO_PRINTER, -26, "No printer is installed")                      \
    X(GRAPHICS_ERROR_PAGE_MEMORY, -27, "Not enough memory for the window's pages")

#define GRAPHICS_ERROR_CONSTANT(name, code, message) name = code,
enum graphics_error_code { GRAPHICS_ERROR_TABLE(GRAPHICS_ERROR_CONSTANT) };
#undef GRAPHICS_ERROR_CONSTANT

// Returns the code of the current window's last failed operation (0: none) and resets it to 0.
GRAPHICS_API int get_error_code(void);

// Returns the message of a code of GRAPHICS_ERROR_TABLE, or "Unknown error code".
GRAPHICS_API const char* get_error_message(int code);

// ---- Images ------------------------------------------------------------------
// An image is a block of pixels in memory owned by the program: it belongs to
// no window, outlives the window it came from and can be put on any window.
// Free every image with free_image. Rectangles have both corners included, are
// relative to the viewport like every drawing call and are clamped to the page;
// corners may come in either order. A null image or an operation outside
// IMAGE_COPY..IMAGE_TRANSPARENT records -11 and draws nothing; a failed get or
// load returns null and records a code (load_image_file only when a window is
// open). Puts are clipped to the page and to the viewport when it clips; the
// page's pixels stay opaque whatever the image's alpha.

typedef struct graphics_image graphics_image;

// How put_image combines an image's pixel i with the page's pixel p.
enum {
    IMAGE_COPY = 0,  // i
    IMAGE_XOR = 1,   // p XOR i: putting the same image twice restores the page
    IMAGE_OR = 2,    // p OR i
    IMAGE_AND = 3,   // p AND i
    IMAGE_NOT = 4,   // NOT i
    // i over p by i's alpha a, each channel (i * a + p * (255 - a) + 127) / 255:
    // a = 255 gives i, a = 0 leaves p.
    IMAGE_ALPHA = 5,
    // i, except pixels of the image's key colour (alpha aside), which leave p;
    // with no key colour set, every pixel is i.
    IMAGE_TRANSPARENT = 6
};

// Copies the active page's rectangle into a new image; null on failure.
GRAPHICS_API graphics_image* get_image(int left, int top, int right, int bottom);

// Draws `image` on the active page with its top-left at (x, y), combined by `operation`.
GRAPHICS_API void put_image(int x, int y, const graphics_image* image, int operation);

// Draws the rectangle (left, top)-(right, bottom) of `image` (image pixels,
// corners included) with its top-left at (x, y). The rectangle is clipped to
// the image, each pixel kept where it would land unclipped; one with no pixel
// in the image records -11 and draws nothing.
GRAPHICS_API void put_image_part(int x, int y, const graphics_image* image, int left, int top,
                                 int right, int bottom, int operation);

// Draws `image` stretched over the |width| x |height| pixels from (x, y),
// nearest pixel: destination pixel i of n shows source pixel
// floor((i + 0.5) * size / n), the one under its centre. A negative width or
// height mirrors the image in the same place; 0 draws nothing.
GRAPHICS_API void put_image_scaled(int x, int y, int width, int height,
                                   const graphics_image* image, int operation);

// put_image_scaled for the rectangle (left, top)-(right, bottom) of `image`:
// clipped to the image as put_image_part clips it, then stretched whole.
GRAPHICS_API void put_image_part_scaled(int x, int y, int width, int height,
                                        const graphics_image* image, int left, int top,
                                        int right, int bottom, int operation);

// Makes `color` (0..15: the palette entry then; else packed RGB) the colour
// that IMAGE_TRANSPARENT leaves out of `image`; a null image records -11.
GRAPHICS_API void set_image_key_color(graphics_image* image, int color);

// Takes away the image's key colour; null does nothing.
GRAPHICS_API void clear_image_key_color(graphics_image* image);

// Returns the image's key colour as packed RGB, or -1 when it has none (or is null).
GRAPHICS_API int get_image_key_color(const graphics_image* image);

// Copies the rectangle (left, top)-(right, bottom) of page `from_page` to
// page `to_page` with its top-left at (x, y): page pixels, whatever the
// viewport, corners included and clipped to both pages. The pages may be the
// same and the rectangles overlap: the result is as if the source were read
// whole first. A page outside 0..3 records -11 and copies nothing.
GRAPHICS_API void copy_page_area(int from_page, int left, int top, int right, int bottom,
                                 int to_page, int x, int y);

// Releases `image`; null does nothing.
GRAPHICS_API void free_image(graphics_image* image);

// Returns the image's width in pixels, 0 for null.
GRAPHICS_API int get_image_width(const graphics_image* image);

// Returns the image's height in pixels, 0 for null.
GRAPHICS_API int get_image_height(const graphics_image* image);

// Loads a BMP (1 to 32 bits, run-length encoded too) or PNG file into a new
// image, keeping its alpha; null on failure.
GRAPHICS_API graphics_image* load_image_file(const char* file_name);

// ---- Image export ----------------------------------------------------------------
// Rectangles are in page pixels, corners included, clamped to the page; a null
// window means the current window; use_active_page false takes the shown page.
// A handle that is not an open window of this library (a closed one, another
// program's) does nothing, returns false and records -17 on the current
// window, if any. Printing needs a finite width > 0 and finite margins >= 0
// (else -11, nothing printed); the image is made narrower, in proportion,
// where it would leave the printable area, and nothing is printed (-11) when
// the margins leave no room.

// Saves the rectangle as PNG when the name ends in .png, else BMP (null name: save dialog); true when written, else records a code.
GRAPHICS_API bool save_image_file(const char* file_name, int left, int top, int right,
                     int bottom, bool use_active_page, struct HWND__* window);

// Prints the rectangle width_inches wide at the margins, under `title` (null: the window's); true when sent.
GRAPHICS_API bool print_image(const char* title, double width_inches, double left_margin,
                 double top_margin, int left, int top, int right, int bottom,
                 bool use_active_page, struct HWND__* window);

#ifdef __cplusplus
}
#endif

#endif
