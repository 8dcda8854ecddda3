# Writes the field sets of every data folder with cadhost: the header editor of each field table
# run by field_sets.scr over an installation of its own, one run per code standard, the files
# then copied into dist/.
#   cmake -DCADHOST=... -DSCRIPT=... -DWORK=... -DDIST=... -DFILES=a|b|... -P write_field_sets.cmake

string(REPLACE "|" ";" files "${FILES}")
set(code_type 0)
foreach(folder Code2011 Code1990 Village)
  set(installation ${WORK}/${folder})
  file(REMOVE_RECURSE ${installation})
  file(MAKE_DIRECTORY ${installation}/data/${folder})
  file(WRITE ${installation}/registry.reg
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
    "\"pxadir\"=\"${installation}\"\n\"CodeType\"=\"${code_type}\"\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PXA_REGISTRY=${installation}/registry.reg
            PXA_HISTORY=${installation}/history ${CADHOST} -l plandb -l rgix -s ${SCRIPT}
    WORKING_DIRECTORY ${installation}
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status
    INPUT_FILE /dev/null)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cadhost could not write the field sets of ${folder}:\n${output}")
  endif()
  foreach(name ${files})
    if(NOT EXISTS ${installation}/data/${folder}/${name})
      message(FATAL_ERROR "the header editor wrote no ${name} for ${folder}:\n${output}")
    endif()
    file(COPY ${installation}/data/${folder}/${name} DESTINATION ${DIST}/data/${folder})
  endforeach()
  math(EXPR code_type "${code_type} + 1")
endforeach()
