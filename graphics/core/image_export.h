// Saving and printing a page rectangle of a known window: the public calls
// after the handle is resolved, and the system menu's commands.
#ifndef GRAPHICS_CORE_IMAGE_EXPORT_H
#define GRAPHICS_CORE_IMAGE_EXPORT_H

#include "core/window_state.h"

// save_image_file for the window of `state` (a null name asks with the dialog).
bool save_window_image(WindowState& state, const char* file_name, int left, int top, int right,
                       int bottom, bool use_active_page);

// print_image for the window of `state`; records error_code::bad_size and
// prints nothing for a width or margin out of range.
bool print_window_image(WindowState& state, const char* title, double width_inches,
                        double left_margin, double top_margin, int left, int top, int right,
                        int bottom, bool use_active_page);

#endif
