# Included by the top-level CMakeLists.txt once the target `graphics` is
# defined: the static twin the project's own tests use in a DLL build, and
# the install rules with the CMake package and the pkg-config file. The DLL
# exports the calls the public header marks GRAPHICS_API.
set(GRAPHICS_PUBLIC_HEADER ${PROJECT_SOURCE_DIR}/graphics/include/graphics.h)
get_target_property(GRAPHICS_LIBRARY_TYPE graphics TYPE)

if(GRAPHICS_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  if(GRAPHICS_BUILD_TESTS OR GRAPHICS_BUILD_BENCH)
    # The tests and the benchmark reach private functions the DLL does not
    # export: they link a static library built from the same sources with
    # the same settings.
    add_library(graphics_static STATIC EXCLUDE_FROM_ALL ${GRAPHICS_SOURCES})
    target_include_directories(graphics_static
      PUBLIC $<TARGET_PROPERTY:graphics,INTERFACE_INCLUDE_DIRECTORIES>
      PRIVATE $<TARGET_PROPERTY:graphics,INCLUDE_DIRECTORIES>)
    target_compile_definitions(graphics_static PRIVATE $<TARGET_PROPERTY:graphics,COMPILE_DEFINITIONS>)
    target_compile_options(graphics_static PRIVATE $<TARGET_PROPERTY:graphics,COMPILE_OPTIONS>)
    target_link_libraries(graphics_static PUBLIC ${GRAPHICS_SYSTEM_LIBRARIES})
    target_link_options(graphics_static PUBLIC $<TARGET_PROPERTY:graphics,INTERFACE_LINK_OPTIONS>)
    set_property(TARGET graphics_internal PROPERTY INTERFACE_LINK_LIBRARIES graphics_static)
  endif()

  # Programs of this project that link the DLL find it beside them.
  foreach(folder examples tests)
    add_custom_command(TARGET graphics POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:graphics> ${PROJECT_BINARY_DIR}/${folder})
  endforeach()
endif()

if(NOT GRAPHICS_INSTALL)
  return()
endif()

# The C++ runtime library the static library needs when a program is linked
# by a C compiler driver. MSVC's objects name their runtime themselves.
set(GRAPHICS_CXX_RUNTIME "")
if(NOT GRAPHICS_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY" AND NOT MSVC)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(GRAPHICS_CXX_RUNTIME stdc++)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(GRAPHICS_CXX_RUNTIME c++)
  endif()
  # The maths library the runtime and the library call, which a C compiler
  # driver does not add on Linux.
  if(GRAPHICS_CXX_RUNTIME AND NOT WIN32)
    list(APPEND GRAPHICS_CXX_RUNTIME m)
  endif()
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(GRAPHICS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/GrivoGraphics)

install(TARGETS graphics EXPORT GrivoGraphicsTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${GRAPHICS_PUBLIC_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# find_package(GrivoGraphics) gives GrivoGraphics::graphics, which brings
# the header's folder and the system libraries along.
install(EXPORT GrivoGraphicsTargets NAMESPACE GrivoGraphics::
        DESTINATION ${GRAPHICS_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/GrivoGraphicsConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/GrivoGraphicsConfig.cmake
  INSTALL_DESTINATION ${GRAPHICS_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/GrivoGraphicsConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/GrivoGraphicsConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/GrivoGraphicsConfigVersion.cmake
        DESTINATION ${GRAPHICS_CMAKE_DIR})

# pkg-config: the system libraries the library links, as -l flags. A static
# library also needs the C++ runtime when a C compiler links the program;
# both go to Libs so that a plain `--libs` links. A DLL brings its own: they
# go to Libs.private, and its users are told to import its calls.
set(system_flags "")
foreach(library IN LISTS GRAPHICS_SYSTEM_LIBRARIES)
  string(APPEND system_flags " -l${library}")
endforeach()
set(GRAPHICS_PC_CFLAGS "")
if(GRAPHICS_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(GRAPHICS_PC_CFLAGS " -DGRAPHICS_DLL")
  set(GRAPHICS_PC_LIBS "")
  set(GRAPHICS_PC_LIBS_PRIVATE "${system_flags}")
else()
  foreach(library IN LISTS GRAPHICS_CXX_RUNTIME)
    string(APPEND system_flags " -l${library}")
  endforeach()
  set(GRAPHICS_PC_LIBS "${system_flags}")
  set(GRAPHICS_PC_LIBS_PRIVATE "")
endif()
get_target_property(GRAPHICS_OUTPUT_NAME graphics OUTPUT_NAME)
if(NOT GRAPHICS_OUTPUT_NAME)
  set(GRAPHICS_OUTPUT_NAME graphics)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/grivo-graphics.pc.in
               ${CMAKE_CURRENT_BINARY_DIR}/grivo-graphics.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/grivo-graphics.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
