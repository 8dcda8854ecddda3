# Build helpers shared by the host layer and the modules.

# pxa_add_tests(<target> DIR <tests folder> LIBS <libraries...> [SOURCES <shared fixtures...>])
# Builds every .cpp of the folder (and the shared fixtures) into one GoogleTest program that
# starts with the host's own commands added, and registers its tests with CTest.
function(pxa_add_tests target)
  cmake_parse_arguments(ARG "" "DIR" "LIBS;SOURCES" ${ARGN})
  if(NOT PXA_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} ${ARG_SOURCES}
                 ${PROJECT_SOURCE_DIR}/host/commands/tests/support/with_host_commands.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    PXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PXA_BINARY_DIR="${PROJECT_BINARY_DIR}"
    PXA_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/../shared/testdata")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${ARG_DIR}
    PROPERTIES ENVIRONMENT "PXA_DIST=${PROJECT_SOURCE_DIR}/dist")
endfunction()

# pxa_add_module(<name> SOURCES <sources...> [LIBS <libraries...>])
# A module of the system: the object library <name>_objects, built with hidden symbols so that
# the module exports only what it marks (its entry point; the enabler also its classes and M_
# helpers), and the shared library <name>.so (no lib prefix) made of those objects, linked
# against the host layer (and plandb, for the modules that build on it). Tests of the module's
# own helpers link <name>_objects; a test that loads the module links <name> or neither, never
# both.
function(pxa_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name}_objects PUBLIC host ${ARG_LIBS})
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_libraries(${name} PUBLIC host ${ARG_LIBS})
endfunction()

# pxa_add_script_tests(<module> DIR <scripts folder> MODULES <modules to load...>
#                      [BEFORE <program target> <arguments...>])
# Runs cadhost on each .scr of the folder as a test, loading the modules first; a .expect file
# of the same name lists lines that its output must hold, in order. A BEFORE program runs first
# in the test's folder (to write the files the scripts open); the installation there is the test's
# own copy of dist/, in installation/.
function(pxa_add_script_tests module)
  cmake_parse_arguments(ARG "" "DIR" "MODULES;BEFORE" ${ARGN})
  if(NOT PXA_BUILD_TESTS)
    return()
  endif()
  set(before "")
  if(ARG_BEFORE)
    list(POP_FRONT ARG_BEFORE program)
    set(before "$<TARGET_FILE:${program}>;${ARG_BEFORE}")
  endif()
  file(GLOB scripts CONFIGURE_DEPENDS ${ARG_DIR}/*.scr)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    set(expect ${ARG_DIR}/${name}.expect)
    if(NOT EXISTS ${expect})
      set(expect "")
    endif()
    add_test(NAME ${module}.scripts.${name}
      COMMAND ${CMAKE_COMMAND} -DCADHOST=$<TARGET_FILE:cadhost> -DSCRIPT=${script}
              "-DBEFORE=${before}" -DEXPECT=${expect} "-DMODULES=${ARG_MODULES}" -DDIST=${PROJECT_SOURCE_DIR}/dist
              -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scripts/${module}/${name}
              -P ${PROJECT_SOURCE_DIR}/cmake/run_script_test.cmake)
  endforeach()
endfunction()

# pxa_add_data(<module> PROGRAM <target> SOURCES <tables...> OUTPUTS <files below dist/...>)
# Writes a module's parameter files into dist/ at build time: the module's own writer program
# runs as `<program> <module>/data <dist>` whenever a table or the program changes.
function(pxa_add_data module)
  cmake_parse_arguments(ARG "" "PROGRAM" "SOURCES;OUTPUTS" ${ARGN})
  list(TRANSFORM ARG_OUTPUTS PREPEND ${PROJECT_SOURCE_DIR}/dist/)
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/data/)
  add_custom_command(OUTPUT ${ARG_OUTPUTS}
    COMMAND ${ARG_PROGRAM} ${CMAKE_CURRENT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/dist
    DEPENDS ${ARG_PROGRAM} ${ARG_SOURCES}
    COMMENT "Writing the parameter files of ${module} into dist/")
  add_custom_target(${module}_data ALL DEPENDS ${ARG_OUTPUTS})
endfunction()
