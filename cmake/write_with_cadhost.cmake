# Writes parameter files into every data folder by a module's own dialogs: cadhost loads the
# modules and runs one script per code standard over an installation of its own, then the files
# are copied into dist/.
#   cmake -DCADHOST=... -DMODULES=plandb|rgix -DSCRIPTS=a.scr|b.scr|c.scr -DWORK=... -DDIST=...
#         -DFILES=x.dat|y.dat -P write_with_cadhost.cmake
# The scripts stand for Code2011, Code1990 and Village in that order.

string(REPLACE "|" ";" scripts "${SCRIPTS}")
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" modules "${MODULES}")
set(loads)
foreach(module ${modules})
  list(APPEND loads -l ${module})
endforeach()
set(code_type 0)
foreach(folder Code2011 Code1990 Village)
  list(GET scripts ${code_type} script)
  set(installation ${WORK}/${folder})
  file(REMOVE_RECURSE ${installation})
  file(MAKE_DIRECTORY ${installation}/data/${folder})
  file(WRITE ${installation}/registry.reg
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
    "\"pxadir\"=\"${installation}\"\n\"CodeType\"=\"${code_type}\"\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PXA_REGISTRY=${installation}/registry.reg
            PXA_HISTORY=${installation}/history ${CADHOST} ${loads} -s ${script}
    WORKING_DIRECTORY ${installation}
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status
    INPUT_FILE /dev/null)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cadhost stopped on ${script} for ${folder}:\n${output}")
  endif()
  foreach(name ${files})
    set(written ${installation}/data/${folder}/${name})
    if(NOT EXISTS ${written})
      message(FATAL_ERROR "cadhost wrote no ${name} for ${folder}:\n${output}")
    endif()
    file(COPY ${written} DESTINATION ${DIST}/data/${folder})
  endforeach()
  math(EXPR code_type "${code_type} + 1")
endforeach()
