# print_image on a machine with no printer: runs window_child's
# print-without-printer scenario in a Wine prefix of its own whose print
# system reaches no print server, so that no printer is installed there
# (the run's own prefix keeps its printer). Cross builds only.
#   cmake -DEMULATOR=... -DPROGRAM=window_child.exe -DPREFIX=folder -P check_no_printer.cmake
cmake_minimum_required(VERSION 3.16)
# Made on first use (Wine makes a missing prefix itself), kept for later runs.
file(MAKE_DIRECTORY ${PREFIX})
set(environment WINEPREFIX=${PREFIX} CUPS_SERVER=${PREFIX}/no-print-server)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${EMULATOR} ${PROGRAM} print-without-printer
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                TIMEOUT 240)
# The prefix's own Wine server ends with the test.
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} wineserver -k
                OUTPUT_QUIET ERROR_QUIET)
message(STATUS "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "print-without-printer ended with ${result} (0: false returned and GRAPHICS_ERROR_NO_PRINTER recorded; 10: printed; 11: another code)")
endif()
