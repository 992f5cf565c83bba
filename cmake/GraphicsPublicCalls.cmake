# graphics_public_calls(HEADER OUT_VAR): the names of the calls declared in
# the public header, in the header's order. A declaration starts at the
# line's beginning with its return type; comments, preprocessor lines,
# typedefs, structs, the linkage block and continuation lines are skipped.
# Used by the reference check and by the DLL's export list, so that a new
# call is documented and exported without further listing.
function(graphics_public_calls header out_var)
  file(STRINGS "${header}" lines)
  set(calls "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(//|#|typedef|struct|extern|}|[ \t])")
      continue()
    endif()
    if(line MATCHES "^[A-Za-z_].*[ *]([a-z_][a-z0-9_]*)\\(")
      list(APPEND calls "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out_var} "${calls}" PARENT_SCOPE)
endfunction()
