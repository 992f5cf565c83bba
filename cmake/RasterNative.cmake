# The native build (any system but Windows, the system compiler): the core's
# rasteriser as the library graphics_raster, its GoogleTest tests
# (tests/raster/) and its benchmark (bench/raster.cpp).
set(RASTER_WARNINGS -Wall -Wextra -Wshadow -Wconversion)

file(GLOB RASTER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/graphics/core/raster/*.cpp)
add_library(graphics_raster STATIC
  ${RASTER_SOURCES}
  # The pure core files the rasteriser reads its tables from.
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics/core/line_dashes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics/core/fill_patterns.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics/core/fill_hatches.cpp)
target_compile_features(graphics_raster PUBLIC cxx_std_17)
target_include_directories(graphics_raster PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics
  ${CMAKE_CURRENT_SOURCE_DIR}/graphics/include)
target_compile_options(graphics_raster PRIVATE ${RASTER_WARNINGS})

if(GRAPHICS_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  file(GLOB RASTER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/raster/test_*.cpp)
  foreach(source ${RASTER_TESTS})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${CMAKE_CURRENT_SOURCE_DIR}/tests/raster/picture.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE graphics_raster GTest::gtest GTest::gtest_main)
    target_compile_options(${name} PRIVATE ${RASTER_WARNINGS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 60)
  endforeach()
endif()

if(GRAPHICS_BUILD_BENCH AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench/raster.cpp)
  add_executable(raster_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/raster.cpp)
  target_link_libraries(raster_bench PRIVATE graphics_raster)
  target_compile_options(raster_bench PRIVATE ${RASTER_WARNINGS})
endif()
