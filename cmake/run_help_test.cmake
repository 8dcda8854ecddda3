# Runs a program with --help as a test: cmake -DPROGRAM=... -DNAME=... -P run_help_test.cmake
# Without a display and with nothing to read, the program must end with 0 and print its usage,
# starting "usage: NAME ", on the standard output.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PROGRAM} --help
  INPUT_FILE /dev/null RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME} --help ended with ${status}: ${output}${errors}")
endif()
if(NOT output MATCHES "^usage: ${NAME} ")
  message(FATAL_ERROR "${NAME} --help printed no usage: ${output}${errors}")
endif()
message(STATUS "${output}")
