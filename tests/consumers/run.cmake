# Builds a small program that uses the library one way, with the same
# toolchain as this build, and runs it (through the emulator when cross
# building). MODE is one of:
#   add_subdirectory  the source tree added with add_subdirectory
#   fetch_content     the source tree brought in by FetchContent
#   find_package      this build installed into a fresh prefix, then found
#                     with find_package from a C program
#   pkg_config        this build installed into a fresh prefix, then a C
#                     program compiled with one compiler command and the
#                     flags of the pkg-config file
#   dll               the library built as a DLL with the README's install
#                     commands (which build the library alone) and
#                     installed; a C program linked to its import library;
#                     the DLL exports exactly the calls of the public header
# Every program is linked with nothing but the recipe's own lines, and must
# start with an empty PATH: no runtime DLL of the compiler may be needed.
# Other variables: SOURCE_DIR, BUILD_DIR (this build), WORK_DIR (emptied
# first), TOOLCHAIN_FILE, EMULATOR, GENERATOR, C_COMPILER, OBJDUMP, VERSION.
# EXE_SUFFIX is the programs' file name ending (.exe unless given); natively
# on Linux it is empty and the programs are linked against the system's
# shared libraries (STATIC_LINK OFF) and run as they are.
cmake_minimum_required(VERSION 3.16)
set(here ${CMAKE_CURRENT_LIST_DIR})
if(NOT DEFINED EXE_SUFFIX)
  set(EXE_SUFFIX .exe)
endif()
# CONFIG: the configuration the consumers build (Debug unless given: it
# compiles the library's sources fastest, and what is tested here, the
# recipes, their link options and the exports, is the same in every
# configuration).
if(NOT CONFIG)
  set(CONFIG Debug)
endif()
# INSTALL_CONFIG: the configuration of this build, which is installed.
if(NOT INSTALL_CONFIG)
  set(INSTALL_CONFIG Release)
endif()
set(static_link -static)
if(DEFINED STATIC_LINK AND NOT STATIC_LINK)
  set(static_link "")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${result}): ${command}")
  endif()
endfunction()

# configure_and_build(SOURCE BINARY ARGS...): a CMake project with this
# build's generator and toolchain. The library's sources are compiled in
# unity batches (a few files per compiler run), which takes a fifth of the
# time of one run per file: these builds test the recipes, not each file on
# its own, which the suites' own builds compile. So no two of the library's
# files may define the same name in an anonymous namespace.
function(configure_and_build source binary)
  set(args -S ${source} -B ${binary} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${CONFIG}
           -DCMAKE_UNITY_BUILD=ON ${ARGN})
  if(TOOLCHAIN_FILE)
    list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
  endif()
  run(${CMAKE_COMMAND} ${args})
  run(${CMAKE_COMMAND} --build ${binary} --config ${CONFIG} -j2)
endfunction()

# The DLLs of the compilers' runtimes, which a program must not need.
set(runtime_dlls "libstdc\\+\\+-6\\.dll|libgcc_s_[a-z0-9_]+-1\\.dll|libwinpthread-1\\.dll")

function(run_program program)
  # A multi-configuration generator puts it in a folder per configuration.
  get_filename_component(folder ${program} DIRECTORY)
  get_filename_component(name ${program} NAME)
  if(NOT EXISTS ${program} AND EXISTS ${folder}/Release/${name})
    set(program ${folder}/Release/${name})
  endif()
  if(OBJDUMP)
    execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
    string(REGEX MATCHALL "DLL Name: [^\n]*" imports "${dump}")
    message(STATUS "${name} imports: ${imports}")
    string(REGEX MATCH "${runtime_dlls}" runtime "${imports}")
    if(runtime)
      message(FATAL_ERROR "${program} needs the runtime DLL ${runtime}")
    endif()
  endif()
  # Started with an empty PATH (WINEPATH is what Wine adds to its PATH).
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH= WINEPATH= ${EMULATOR} ${program}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} ended with ${result} when started with an empty PATH")
  endif()
endfunction()

function(install_into prefix_dir build_dir)
  run(${CMAKE_COMMAND} --install ${build_dir} --prefix ${prefix_dir} --config ${INSTALL_CONFIG})
endfunction()

if(MODE STREQUAL "add_subdirectory" OR MODE STREQUAL "fetch_content")
  configure_and_build(${here}/${MODE} ${WORK_DIR}/build -DGRAPHICS_DIR=${SOURCE_DIR})
  run_program(${WORK_DIR}/build/consumer${EXE_SUFFIX})

elseif(MODE STREQUAL "find_package")
  install_into(${prefix} ${BUILD_DIR})
  # Of the sources, only the public header is installed.
  file(GLOB_RECURSE headers RELATIVE ${prefix} ${prefix}/*.h ${prefix}/*.hpp)
  if(NOT headers STREQUAL "include/graphics.h")
    message(FATAL_ERROR "the install holds the headers ${headers}, not include/graphics.h alone")
  endif()
  configure_and_build(${here}/find_package ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${prefix} -DGRAPHICS_PREFIX=${prefix} -DGRAPHICS_VERSION=${VERSION})
  run_program(${WORK_DIR}/build/consumer${EXE_SUFFIX})

elseif(MODE STREQUAL "pkg_config")
  install_into(${prefix} ${BUILD_DIR})
  # Only the fresh prefix's files: none of the host's.
  set(pc_env PKG_CONFIG_PATH=${prefix}/lib/pkgconfig PKG_CONFIG_LIBDIR=${prefix}/lib/pkgconfig)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${pc_env} pkg-config --modversion grivo-graphics
                  OUTPUT_VARIABLE found_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT found_version STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config gives version '${found_version}', the project is ${VERSION}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${pc_env} pkg-config --cflags --libs grivo-graphics
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config could not read grivo-graphics.pc")
  endif()
  message(STATUS "pkg-config --cflags --libs grivo-graphics: ${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # A C compiler: the flags must bring the C++ runtime the library needs.
  run(${C_COMPILER} -std=c99 ${here}/consumer.c ${flags} ${static_link} -o ${WORK_DIR}/consumer${EXE_SUFFIX})
  run_program(${WORK_DIR}/consumer${EXE_SUFFIX})

elseif(MODE STREQUAL "dll")
  configure_and_build(${SOURCE_DIR} ${WORK_DIR}/library -DBUILD_SHARED_LIBS=ON
    -DGRAPHICS_BUILD_TESTS=OFF)
  # The README's install build makes the library alone.
  file(GLOB_RECURSE programs ${WORK_DIR}/library/*.exe)
  list(FILTER programs EXCLUDE REGEX "/CMakeFiles/")
  if(programs)
    message(FATAL_ERROR "the install build built programs besides the library: ${programs}")
  endif()
  install_into(${prefix} ${WORK_DIR}/library)
  file(GLOB dlls ${prefix}/bin/*.dll)
  file(GLOB import_libraries ${prefix}/lib/*.dll.a)
  list(LENGTH dlls dll_count)
  if(NOT dll_count EQUAL 1 OR NOT import_libraries)
    message(FATAL_ERROR "the install has no single DLL in bin/ and import library in lib/: ${dlls} ${import_libraries}")
  endif()
  get_filename_component(dll_name ${dlls} NAME)

  # The export table lists exactly the public calls.
  include(${SOURCE_DIR}/cmake/GraphicsPublicCalls.cmake)
  graphics_public_calls(${SOURCE_DIR}/graphics/include/graphics.h calls)
  execute_process(COMMAND ${OBJDUMP} -p ${dlls} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${dlls}")
  endif()
  # The table's lines, up to the blank line after it.
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]*\\[ *[0-9]+\\] [^\n]*\n)*)" table "${dump}")
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*" entries "${CMAKE_MATCH_1}")
  set(exported "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\\[ *[0-9]+\\] " "" name "${entry}")
    list(APPEND exported ${name})
  endforeach()
  list(SORT exported)
  list(SORT calls)
  if(NOT exported STREQUAL calls)
    message(FATAL_ERROR "the DLL exports\n  ${exported}\nthe header declares\n  ${calls}")
  endif()
  list(LENGTH calls count)
  message(STATUS "${dll_name} exports the ${count} public calls and nothing else")

  # A C program linked to the import library with one compiler command, run
  # with the DLL beside it.
  run(${C_COMPILER} -std=c99 ${here}/consumer.c -DCONSUMER_DLL="${dll_name}" -DGRAPHICS_DLL
      -I${prefix}/include -L${prefix}/lib -lgraphics -static-libgcc -o ${WORK_DIR}/consumer.exe)
  file(COPY ${dlls} DESTINATION ${WORK_DIR})
  run_program(${WORK_DIR}/consumer.exe)

else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
