# Draws the template drawings of the balance tables of every data folder with cadhost: each
# <folder>/<name>.scr draws the table with the table editor, then the drawing is saved as
# <name>.dwg of that data folder.
#   cmake -DCADHOST=... -DSOURCES=... -DWORK=... -DDIST=... -P draw_templates.cmake

set(code_type 0)
foreach(folder Code2011 Code1990 Village)
  foreach(name 用地汇总表 用地平衡表)
    set(work ${WORK}/${folder}/${name})
    set(output ${DIST}/data/${folder}/${name}.dwg)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    file(REMOVE ${output})
    file(READ ${SOURCES}/${folder}/${name}.scr script)
    file(WRITE ${work}/draw.scr "${script}SAVEAS\n${output}\n")
    file(WRITE ${work}/registry.reg
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
      "\"pxadir\"=\"${DIST}\"\n\"CodeType\"=\"${code_type}\"\n")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env PXA_REGISTRY=${work}/registry.reg PXA_HISTORY=${work}/history
              ${CADHOST} -l plandb -l rgix -s ${work}/draw.scr
      WORKING_DIRECTORY ${work}
      OUTPUT_VARIABLE log ERROR_VARIABLE log
      RESULT_VARIABLE status
      INPUT_FILE /dev/null)
    if(NOT status EQUAL 0 OR NOT EXISTS ${output})
      message(FATAL_ERROR "cadhost drew no ${name}.dwg for ${folder}:\n${log}")
    endif()
  endforeach()
  math(EXPR code_type "${code_type} + 1")
endforeach()
