# The SDL2 backend's system libraries: SDL2 for windows, events and
# presenting, libpng for PNG files. Found with pkg-config; linked by their
# plain names so that the installed CMake package and the pkg-config file name
# them the same way (-lSDL2 -lpng).
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRAPHICS_SDL2 REQUIRED sdl2)
pkg_check_modules(GRAPHICS_PNG REQUIRED libpng)
target_include_directories(graphics SYSTEM PRIVATE ${GRAPHICS_SDL2_INCLUDE_DIRS}
                                                   ${GRAPHICS_PNG_INCLUDE_DIRS})
target_compile_options(graphics PRIVATE ${GRAPHICS_SDL2_CFLAGS_OTHER})
target_link_libraries(graphics PUBLIC SDL2 png)
list(APPEND GRAPHICS_SYSTEM_LIBRARIES SDL2 png)
