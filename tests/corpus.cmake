# The public image test suites in the corpus beside the repository, and
# their reference pictures made readable at test time: a fixture converts
# every reference PNG to raw 8-bit RGBA with ImageMagick before the tests
# that need it run. A missing corpus or converter fails those tests.
set(GRAPHICS_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus" CACHE PATH
    "The image test suites (pngsuite/, bmpsuite/)")
get_filename_component(GRAPHICS_CORPUS_DIR "${GRAPHICS_CORPUS_DIR}" ABSOLUTE)
# The system's ImageMagick before any other program of that name.
find_program(IMAGEMAGICK_CONVERT NAMES convert HINTS /usr/bin)
set(CORPUS_REFERENCES_DIR ${CMAKE_CURRENT_BINARY_DIR}/corpus_references)
get_filename_component(_corpus_script ${CMAKE_CURRENT_LIST_DIR}/corpus_references.cmake ABSOLUTE)

add_test(NAME corpus_references
         COMMAND ${CMAKE_COMMAND} -DCONVERT=${IMAGEMAGICK_CONVERT} -DCORPUS=${GRAPHICS_CORPUS_DIR}
                 -DOUT=${CORPUS_REFERENCES_DIR} -P ${_corpus_script})
set_tests_properties(corpus_references PROPERTIES FIXTURES_SETUP corpus TIMEOUT 300)

# Gives test `name` the corpus and its references.
function(corpus_test name)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED corpus
    ENVIRONMENT "GRAPHICS_CORPUS=${GRAPHICS_CORPUS_DIR};GRAPHICS_CORPUS_REFERENCES=${CORPUS_REFERENCES_DIR}")
endfunction()
