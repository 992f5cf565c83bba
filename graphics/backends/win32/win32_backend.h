// The Win32 backend's entries of the seam's table (core/backend.h), each
// defined in the file of its concern; backend_table.cpp puts them together.
#ifndef GRAPHICS_BACKENDS_WIN32_WIN32_BACKEND_H
#define GRAPHICS_BACKENDS_WIN32_WIN32_BACKEND_H

#include <cstddef>
#include <string>

#include "core/backend.h"

// Built in backend_table.cpp from the entries declared below.
extern const Backend win32_backend;

bool win32_open_window(WindowState& state);              // window_thread.cpp
void win32_close_window(WindowState& state);
void win32_destroy_window_part(WindowState& state);  // platform_window.cpp
void win32_lock_library();                               // library_lock.cpp
void win32_unlock_library();
int win32_leave_library();
void win32_reenter_library(int depth);
void win32_error_box(const char* text);                  // error_box.cpp
bool win32_show_visual_page(WindowState& state);         // page_display.cpp
// A null client_area queues the whole client area; screen_refresh.h tells how areas are gathered
// and painted.
void win32_queue_repaint(WindowState& state, const Box* client_area);  // screen_refresh.cpp
int win32_key_state(WindowState& state, int key);        // input_state.cpp
bool win32_mouse_button_down(WindowState& state, int button);
int win32_mouse_wheel(WindowState& state, bool reset);
// Performance-counter time in milliseconds; win32_sleep_until takes a time on this scale and
// returns at once when it has already passed.
double win32_now_ms();                                   // steady_clock.cpp
void win32_sleep_until(double until_ms);
bool win32_draw_text(WindowState& state, int x, int y, const char* text);  // drawing.cpp
bool win32_measure_text(WindowState& state, const char* text, bool with_ascent,
                        TextExtent& extent);
// False when the dialog is cancelled or fails; otherwise name is built by name_for_save_choice
// from the entered text and from whether the PNG entry was chosen.
bool win32_ask_save_file_name(WindowState& state, std::string& name);  // save_image.cpp
// Writes through WholeFile, so the named file is either replaced whole or left as it was.
bool win32_write_file(const char* name, const void* bytes, std::size_t count);
ImageError win32_load_image_file(const char* name, PixelImage& out);  // image_files.cpp
ImageError win32_save_png_file(const char* name, const PixelImage& image);
// False when the print lock is not taken (a nested print on the printing thread, or a quit message
// while waiting), when there is no printer (no_printer is recorded), when the dialog is cancelled,
// when the area does not fit the sheet (bad_size is recorded), or when the job is not sent.
bool win32_print_page_area(WindowState& state, const PrintRequest& request,
                           const Box& corners, bool use_active_page);  // print_image.cpp

// GDI drawing on the active page's DC (drawing.cpp).
bool win32_draw_line(WindowState& state, bool segment, int x1, int y1, int x2, int y2,
                     bool light_end, const int* extra_xy, int extra_count);
bool win32_draw_points(WindowState& state, const int* xy, int count, PointsShape shape);
bool win32_draw_curve(WindowState& state, CurveShape shape, const Box& box, int start_x,
                      int start_y, int end_x, int end_y, const int* lit_xy, int lit_count);
bool win32_fill_bar(WindowState& state, const Box& area);

#endif
