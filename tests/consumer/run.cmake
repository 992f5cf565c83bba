# Configures and builds tests/consumer against this source tree with the same
# toolchain, then runs the program (through the emulator when cross building).
# Variables: SOURCE_DIR, BINARY_DIR, TOOLCHAIN_FILE, EMULATOR, GENERATOR.
set(args -S ${SOURCE_DIR}/tests/consumer -B ${BINARY_DIR} -G ${GENERATOR}
    -DGRAPHICS_DIR=${SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release)
if(TOOLCHAIN_FILE)
  list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring the consumer project failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} -j2 RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "building the consumer project failed")
endif()
execute_process(COMMAND ${EMULATOR} ${BINARY_DIR}/consumer.exe RESULT_VARIABLE result
                OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the consumer program ended with ${result}")
endif()
