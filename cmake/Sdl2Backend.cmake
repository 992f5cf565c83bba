# The SDL2 backend's system libraries: SDL2 for windows, events and
# presenting, libpng for PNG files, FreeType and fontconfig for text, CUPS
# for printing. Found with pkg-config; linked by their plain names so that the
# installed CMake package and the pkg-config file name them the same way
# (-lSDL2 -lpng -lfreetype -lfontconfig -lcups).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRAPHICS_SDL2 REQUIRED sdl2)
pkg_check_modules(GRAPHICS_PNG REQUIRED libpng)
pkg_check_modules(GRAPHICS_FREETYPE REQUIRED freetype2)
pkg_check_modules(GRAPHICS_FONTCONFIG REQUIRED fontconfig)
target_include_directories(graphics SYSTEM PRIVATE ${GRAPHICS_SDL2_INCLUDE_DIRS}
                                                   ${GRAPHICS_PNG_INCLUDE_DIRS}
                                                   ${GRAPHICS_FREETYPE_INCLUDE_DIRS}
                                                   ${GRAPHICS_FONTCONFIG_INCLUDE_DIRS})
target_compile_options(graphics PRIVATE ${GRAPHICS_SDL2_CFLAGS_OTHER})
# CUPS has no pkg-config file everywhere: its header and library by name.
find_path(GRAPHICS_CUPS_INCLUDE_DIR cups/cups.h)
find_library(GRAPHICS_CUPS_LIBRARY cups)
if(NOT GRAPHICS_CUPS_INCLUDE_DIR OR NOT GRAPHICS_CUPS_LIBRARY)
  message(FATAL_ERROR "The SDL2 backend prints through CUPS: install libcups2-dev")
endif()
target_link_libraries(graphics PUBLIC SDL2 png freetype fontconfig cups)
list(APPEND GRAPHICS_SYSTEM_LIBRARIES SDL2 png freetype fontconfig cups)
