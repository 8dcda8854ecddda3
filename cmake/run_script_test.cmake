# Runs cadhost on a script as a test: cmake -DCADHOST=... -DSCRIPT=... [-DEXPECT=...]
#   [-DMODULES=a;b] [-DBEFORE=program;arguments] -DDIST=... -DWORK=... -P run_script_test.cmake
# The host starts in WORK with a copy of DIST as its installation folder, named by a registry of
# its own, so that what a script saves there never reaches the shipped files; WORK is also the
# user's home folder, WORK/config the configuration folder (the profile's plotter folders) and
# WORK/tmp the temporary folder.
# The test fails when cadhost exits non-zero or when the lines of the EXPECT file do not all
# appear in its output, in order, or when a file of DIST changed while it ran. It runs without a
# desktop (no DISPLAY), so files and pages it would open there are only printed.

# Each file below a folder with its checksum, as path=sum.
function(checksums folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  set(sums)
  foreach(name ${files})
    file(SHA1 ${folder}/${name} sum)
    list(APPEND sums "${name}=${sum}")
  endforeach()
  set(${out} "${sums}" PARENT_SCOPE)
endfunction()

set(shipped ${DIST})
checksums(${shipped} shipped_before)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${WORK}/tmp)
file(COPY ${DIST}/ DESTINATION ${WORK}/installation)
set(DIST ${WORK}/installation)
file(WRITE ${WORK}/registry.reg
  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n\"pxadir\"=\"${DIST}\"\n")

if(BEFORE)
  execute_process(COMMAND ${BEFORE} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BEFORE} exited with ${status}")
  endif()
endif()

set(arguments)
foreach(module ${MODULES})
  list(APPEND arguments -l ${module})
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR
          PXA_REGISTRY=${WORK}/registry.reg
          PXA_DIST=${DIST} XDG_CONFIG_HOME=${WORK}/config HOME=${WORK} TMPDIR=${WORK}/tmp
          ${CADHOST} ${arguments} -s ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE output ERROR_VARIABLE output
  RESULT_VARIABLE status
  INPUT_FILE /dev/null)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cadhost exited with ${status}")
endif()

checksums(${shipped} shipped_after)
set(changed ${shipped_before})
list(REMOVE_ITEM changed ${shipped_after})
set(added ${shipped_after})
list(REMOVE_ITEM added ${shipped_before})
if(changed OR added)
  message(FATAL_ERROR "the test wrote into ${shipped}: ${changed} ${added}")
endif()

if(EXPECT)
  file(STRINGS ${EXPECT} wanted ENCODING UTF-8)
  set(rest "${output}")
  foreach(line ${wanted})
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "missing from the output, in order: ${line}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endif()
