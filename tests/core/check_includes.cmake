# Fails when a file of the library includes across the seam the wrong way.
# Quoted includes may name only:
#   include/ (the public header): nothing of the library;
#   core/: other core files and the public header "graphics.h";
#   backends/<name>/: its own files, the core and the public header.
# The core also includes no window system's header, and never names the
# Win32 window handle type: it keeps an opaque handle (the public calls that
# take a window spell the public header's struct HWND__*). So the graph runs
# backend -> core -> public header, with no circle.
# Run with -DROOT=<a tree laid out as graphics/>.
set(violations "")

# Adds each include of the files under `folder` that `allowed` (a regex on the
# quoted name) does not match.
function(check_folder folder allowed)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" name "${line}")
      if(NOT name MATCHES "${allowed}")
        file(RELATIVE_PATH shown ${ROOT} ${file})
        set(violations "${violations}\n  ${shown}: \"${name}\"")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check_folder(include "^$")
check_folder(core "^(core/.*|graphics\\.h)$")
file(GLOB_RECURSE core_files ${ROOT}/core/*.h ${ROOT}/core/*.cpp)
# The core names no window system: none of its headers, and no HWND.
foreach(file ${core_files})
  file(RELATIVE_PATH shown ${ROOT} ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<(windows|winuser|wingdi|commdlg|X11/|SDL|wayland)")
  foreach(line ${lines})
    set(violations "${violations}\n  ${shown}: ${line}")
  endforeach()
  file(STRINGS ${file} lines REGEX "(^|[^A-Za-z0-9_])HWND([^A-Za-z0-9_]|$)")
  foreach(line ${lines})
    set(violations "${violations}\n  ${shown}: names HWND: ${line}")
  endforeach()
endforeach()
file(GLOB backends LIST_DIRECTORIES true ${ROOT}/backends/*)
foreach(dir ${backends})
  if(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    check_folder(backends/${name} "^(core/.*|backends/${name}/.*|graphics\\.h)$")
  endif()
endforeach()

if(violations)
  message(FATAL_ERROR "include graph broken, includes the seam does not allow:${violations}")
endif()
message(STATUS "include graph: backend -> core -> public header")
