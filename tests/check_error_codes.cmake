# Fails when a document names or numbers an error code that is not the one
# the library records: every code in GRAPHICS_ERROR_TABLE of the public
# header (the table the library's constants and messages are made from) must
# have its row in the reference's table with its number and message; every
# `GRAPHICS_ERROR_...` name mentioned must be in the table, with its own
# number where a number follows it ("`NAME` (-11)"); and a code given by
# number alone ("records -11") is an error, as nothing would tie it to a
# name.
#   cmake -DHEADER=graphics.h -DREFERENCE=docs/reference.md
#         "-DDOCUMENTS=README.md;docs/guide.md" -P check_error_codes.cmake
cmake_minimum_required(VERSION 3.16)
file(READ "${HEADER}" header)
string(REGEX MATCHALL "X\\(GRAPHICS_ERROR_[A-Z0-9_]+, -?[0-9]+, \"[^\"]*\"\\)" entries "${header}")
list(LENGTH entries count)
if(count EQUAL 0)
  message(FATAL_ERROR "no GRAPHICS_ERROR_TABLE entry found in ${HEADER}")
endif()
set(names "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "X\\((GRAPHICS_ERROR_[A-Z0-9_]+), (-?[0-9]+), \"([^\"]*)\"\\)" _ "${entry}")
  list(APPEND names ${CMAKE_MATCH_1})
  set(code_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  set(message_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
endforeach()

set(problems "")
set(space "[ \n]+")

# The reference's table: one row per code, with the table's number and message.
file(READ "${REFERENCE}" reference)
string(REGEX MATCHALL "\n\\| `GRAPHICS_ERROR_[A-Z0-9_]+` \\| [^|\n]* \\| [^|\n]* \\|" rows "${reference}")
set(rows_seen "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "`(GRAPHICS_ERROR_[A-Z0-9_]+)` \\| ([^|\n]*) \\| ([^|\n]*) \\|" _ "${row}")
  set(name ${CMAKE_MATCH_1})
  list(APPEND rows_seen ${name})
  if(NOT DEFINED code_of_${name})
    list(APPEND problems "${REFERENCE}: the table lists ${name}, which the header does not define")
  elseif(NOT CMAKE_MATCH_2 STREQUAL code_of_${name} OR NOT CMAKE_MATCH_3 STREQUAL message_of_${name})
    list(APPEND problems "${REFERENCE}: the row of ${name} says ${CMAKE_MATCH_2} \"${CMAKE_MATCH_3}\", the library ${code_of_${name}} \"${message_of_${name}}\"")
  endif()
endforeach()
foreach(name IN LISTS names)
  if(NOT name IN_LIST rows_seen)
    list(APPEND problems "${REFERENCE}: the table has no row for ${name}")
  endif()
endforeach()

foreach(document IN LISTS REFERENCE DOCUMENTS)
  file(READ "${document}" text)
  # Every name is the library's; a number written after it is its code.
  string(REGEX MATCHALL "GRAPHICS_ERROR_[A-Z0-9_]+" mentioned "${text}")
  foreach(name IN LISTS mentioned)
    if(NOT DEFINED code_of_${name} AND NOT name STREQUAL "GRAPHICS_ERROR_TABLE")
      list(APPEND problems "${document}: ${name} is not a code of the library")
    endif()
  endforeach()
  string(REGEX MATCHALL "`GRAPHICS_ERROR_[A-Z0-9_]+`${space}\\(-?[0-9]+\\)" pairs "${text}")
  foreach(pair IN LISTS pairs)
    string(REGEX MATCH "`(GRAPHICS_ERROR_[A-Z0-9_]+)`${space}\\((-?[0-9]+)\\)" _ "${pair}")
    if(DEFINED code_of_${CMAKE_MATCH_1} AND NOT CMAKE_MATCH_2 STREQUAL code_of_${CMAKE_MATCH_1})
      list(APPEND problems "${document}: ${CMAKE_MATCH_1} is written as ${CMAKE_MATCH_2}, the library records ${code_of_${CMAKE_MATCH_1}}")
    endif()
  endforeach()
  # A code by number alone.
  foreach(pattern "records?${space}-[0-9]+" "recorded${space}-[0-9]+"
                  "-[0-9]+${space}is${space}recorded" "error${space}code${space}-[0-9]+")
    string(REGEX MATCHALL "${pattern}" bare "${text}")
    foreach(mention IN LISTS bare)
      string(REPLACE "\n" " " mention "${mention}")
      list(APPEND problems "${document}: \"${mention}\" gives a code by number alone (write its name and number)")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "error codes in the documents do not match the library:\n  ${listed}")
endif()
message(STATUS "the ${count} error codes of the table agree with the documents")
