# Turns a DXF source into a drawing with cadhost (DXFIN into an empty drawing, then SAVEAS into
# each output): cmake -DCADHOST=... -DDXF=... -DOUTPUTS=a|b|... -DWORK=... -P dxf_to_dwg.cmake
# The host runs with a registry of its own in WORK.

string(REPLACE "|" ";" outputs "${OUTPUTS}")
file(MAKE_DIRECTORY ${WORK})
set(script "DXFIN\n${DXF}\n")
foreach(output ${outputs})
  get_filename_component(folder ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(REMOVE ${output})
  string(APPEND script "SAVEAS\n${output}\n")
endforeach()
file(WRITE ${WORK}/make.scr "${script}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PXA_REGISTRY=${WORK}/registry.reg PXA_HISTORY=${WORK}/history
          ${CADHOST} -s ${WORK}/make.scr
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE output ERROR_VARIABLE output
  RESULT_VARIABLE status
  INPUT_FILE /dev/null)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cadhost could not turn ${DXF} into a drawing:\n${output}")
endif()
foreach(output ${outputs})
  if(NOT EXISTS ${output})
    message(FATAL_ERROR "cadhost wrote no ${output}:\n${output}")
  endif()
endforeach()
