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
# Windows-only, and why:
# - GDI state and text: test_active_page, test_colors, test_gdi_objects,
#   test_line_style, test_primitives, test_screen_refresh, test_start_state
#   (pens, brushes, clip regions, text colours and positions of the pages'
#   device contexts), test_fonts, test_text_output, test_text_smoothing
#   (GDI's text pixels; the native text has test_sdl2_text*), test_page_lock
#   and test_painting (the Win32 page lock, paint messages).
# - Window messages and handles: test_keyboard, test_mouse, test_mouse_input
#   (mostly input sent as Win32 messages; real keys and clicks are in the
#   shared test_key_state, test_key_waiting, test_events and
#   test_mouse_buttons, and in test_sdl2_input), test_thread_safety
#   (messages posted from many threads at once), test_window_frame (frame
#   hit tests), test_window_close and test_window_registry (the registry's
#   window handles), test_window_limits and test_window_lifetime (child
#   programs of tests/programs).
# - Dialogs, the system menu and Windows files: test_error_box, test_print,
#   test_save_image, test_image_files, test_demo (the native side has
#   test_sdl2_files, test_sdl2_print, test_sdl2_demo).
# - The Windows codecs and DIBs: test_image_codec, test_image_fuzz,
#   test_packed_dib, test_png_suite; test_raster_conformance compares the
#   core's rasteriser with GDI.
set(GRAPHICS_PORTABLE_TESTS test_geometry test_frame_pacing test_draw_operation test_image_puts
    test_error_codes test_text_sizes test_several_windows test_arcs test_shapes
    test_pages test_images test_lines test_key_waiting test_events
    test_fill_style test_text_metrics test_key_state test_mouse_buttons
    test_colors test_line_style test_primitives test_window_close test_thread_safety
    test_keyboard test_start_state test_active_page test_screen_refresh)
