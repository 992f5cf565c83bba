# Run by the corpus_references test (cmake -P) with CONVERT, CORPUS and OUT:
# writes every PNG of pngsuite/ and bmpsuite/html/ as raw 16-bit RGBA, most
# significant byte first (samples as stored, 8-bit ones widened exactly,
# alpha kept), to OUT/<folder>/<name>.rgba16 (the tests round them to 8
# bits); their sizes to OUT/<folder>/index.txt as "name width height"
# lines; and the names of bmpsuite's valid and damaged files to
# OUT/bmpsuite/g.txt and b.txt.
foreach(suite pngsuite bmpsuite)
  if(NOT IS_DIRECTORY "${CORPUS}/${suite}")
    message(FATAL_ERROR "The image corpus is missing: no ${CORPUS}/${suite}. "
                        "Set GRAPHICS_CORPUS_DIR to the folder holding pngsuite/ and bmpsuite/.")
  endif()
endforeach()
if(NOT CONVERT OR NOT EXISTS "${CONVERT}")
  message(FATAL_ERROR "ImageMagick's convert is needed to read the reference pictures (scripts/setup.sh installs it).")
endif()

function(convert_folder from to)
  file(MAKE_DIRECTORY "${OUT}/${to}")
  file(GLOB pictures "${CORPUS}/${from}/*.png")
  list(SORT pictures)
  set(index "")
  foreach(picture ${pictures})
    get_filename_component(name "${picture}" NAME)
    # Relabelled as sRGB: the samples as stored, never converted by the
    # file's gamma.
    execute_process(COMMAND "${CONVERT}" "${picture}" -set colorspace sRGB -print "%w %h"
                            -depth 16 -endian MSB "rgba:${OUT}/${to}/${name}.rgba16"
                    OUTPUT_VARIABLE size ERROR_VARIABLE error RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT size MATCHES "^[0-9]+ [0-9]+$")
      message(FATAL_ERROR "convert could not read ${picture}: ${result} ${error}")
    endif()
    string(APPEND index "${name} ${size}\n")
  endforeach()
  if(index STREQUAL "")
    message(FATAL_ERROR "No PNG files in ${CORPUS}/${from}")
  endif()
  file(WRITE "${OUT}/${to}/index.txt" "${index}")
endfunction()

convert_folder(pngsuite pngsuite)
convert_folder(bmpsuite/html bmpsuite)
foreach(kind g b)
  file(GLOB files RELATIVE "${CORPUS}/bmpsuite/${kind}" "${CORPUS}/bmpsuite/${kind}/*.bmp")
  list(SORT files)
  list(JOIN files "\n" names)
  file(WRITE "${OUT}/bmpsuite/${kind}.txt" "${names}\n")
endforeach()
