# The behaviour tests of tests/ that run on both builds: the Wine suite
# builds them with every other test, and the native SDL2 suite builds and
# runs them in real windows too (tests/sdl2/CMakeLists.txt, as
# test_sdl2_shared_<name>). They reach windows and pages through graphics.h
# and tests/support's portable helpers: page_access.h (pages read and
# painted under the core's page guard) and window_io.h (the screen, keys,
# clicks and the close control from outside: window_io_win32.cpp under
# Wine, sdl2/window_io_x.cpp natively). The few checks in them that read
# Win32 state (GDI objects, the font's ascent from a device context, the
# Windows key table, messages of the window procedure, child programs of
# tests/programs) are under _WIN32, each saying why. The core's decoder
# tests (test_bmp_decode, test_png_rows, test_bmp_suite) run natively
# through tests/core.
#
# Windows-only, one reason each (what they check is Win32's own, or needs a
# Windows child program; the native side of the behaviour is named):
# - test_gdi_objects: the pens, brushes and regions the pages' device
#   contexts hold, and their release.
# - test_fonts: GDI's font requests and the font the pages hold (natively
#   test_sdl2_text and the shared test_text_metrics and test_text_sizes).
# - test_page_lock: the Win32 page lock.
# - test_mouse, test_mouse_input: mouse messages sent to the window procedure
#   (16-bit packing, kinds outside the ten, the double-click answer); real
#   clicks are in the shared test_mouse_buttons and test_events and in
#   test_sdl2_input.
# - test_window_frame: the frame's hit tests and sizes.
# - test_window_lifetime: child programs of tests/programs built for
#   Windows (foreign window handles, read_key while another thread closes,
#   exit with busy window threads).
# - test_error_box: the system's error box and the reasons Win32 gives.
# - test_print, test_save_image, test_image_files, test_demo: the print and
#   save dialogs, the system menu and Windows paths (natively
#   test_sdl2_files, test_sdl2_print, test_sdl2_demo).
# - test_image_codec, test_image_fuzz, test_packed_dib, test_png_suite: the
#   Windows image codecs and DIBs; test_raster_conformance compares the
#   core's rasteriser with GDI.
set(GRAPHICS_PORTABLE_TESTS test_geometry test_frame_pacing test_draw_operation test_image_puts
    test_error_codes test_text_sizes test_several_windows test_arcs test_shapes
    test_pages test_images test_lines test_key_waiting test_events
    test_fill_style test_text_metrics test_key_state test_mouse_buttons
    test_colors test_line_style test_primitives test_window_close test_thread_safety
    test_keyboard test_start_state test_active_page test_screen_refresh
    test_window_registry test_window_limits test_text_output
    test_painting test_text_smoothing)
