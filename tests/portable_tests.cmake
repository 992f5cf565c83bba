# The behaviour tests of tests/ that need no Win32 call (graphics.h and the
# core alone): the Wine suite builds them with every other test, and the
# native SDL2 suite builds and runs them in real windows too
# (tests/sdl2/CMakeLists.txt, as test_sdl2_shared_<name>). The core's
# decoder tests (test_bmp_decode, test_png_rows, test_bmp_suite) run
# natively through tests/core.
#
# The other tests/test_*.cpp stay Windows-only for now: they reach the pages
# and windows through tests/support/test_support.h, which reads the pages
# through GDI device contexts and the screen through window handles, types
# through Win32 messages and finds dialogs (save, print, error box) and the
# system menu, which Linux has no counterpart for; several also check
# GDI-specific text rasterisation. Each becomes shared once that support
# has a portable side.
set(GRAPHICS_PORTABLE_TESTS test_geometry test_frame_pacing test_draw_operation test_image_puts
    test_error_codes test_text_sizes test_several_windows test_arcs test_shapes
    test_pages test_images test_lines test_key_waiting test_events
    test_fill_style test_text_metrics test_key_state test_mouse_buttons)
