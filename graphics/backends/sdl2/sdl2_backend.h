// The SDL2 backend: real windows through SDL2 (X11 or Wayland), pages in the
// core's memory drawn by the core's rasteriser, shown through a streaming
// texture by the library's event thread (event_thread.h).
#ifndef GRAPHICS_BACKENDS_SDL2_SDL2_BACKEND_H
#define GRAPHICS_BACKENDS_SDL2_SDL2_BACKEND_H

#include <cstddef>

#include "core/backend.h"

extern const Backend sdl2_backend;

// Files (image_files.cpp).
ImageError sdl2_load_image_file(const char* name, PixelImage& out);
ImageError sdl2_save_png_file(const char* name, const PixelImage& image);
bool sdl2_write_file(const char* name, const void* bytes, std::size_t count);

// Printing to the default print queue (print_page.cpp).
bool sdl2_print_page_area(WindowState& state, const PrintRequest& request, const Box& corners,
                          bool use_active_page);

#endif
