# graphics_public_calls(HEADER OUT_VAR): the names of the calls declared in
# the public header, in the header's order. A declaration starts at the
# line's beginning with GRAPHICS_API and its return type (a call without
# GRAPHICS_API is an error: it would not be exported); comments,
# preprocessor lines, typedefs, structs, enums, the linkage block and
# continuation lines are skipped. Used by the reference check and by the
# check of the DLL's exports, so that a new call is documented and exported
# without further listing.
function(graphics_public_calls header out_var)
  file(STRINGS "${header}" lines)
  set(calls "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(//|#|typedef|struct|enum|extern|}|[ \t])")
      continue()
    endif()
    if(line MATCHES "^(GRAPHICS_API )?[A-Za-z_].*[ *]([a-z_][a-z0-9_]*)\\(")
      if(NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "${header}: ${CMAKE_MATCH_2} is declared without GRAPHICS_API")
      endif()
      list(APPEND calls "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out_var} "${calls}" PARENT_SCOPE)
endfunction()
