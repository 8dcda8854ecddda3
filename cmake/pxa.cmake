# Build helpers shared by the host layer and the modules.
#
# Each source is compiled once. A module's sources form one object library that its shared
# library and its tests both use; the test support code and the precompiled headers of the tests
# are built once for all test programs.

# pxa_unity_batches(<target>)
# With PXA_UNITY_BUILD, compiles the target's sources in batches of 8 (see the top CMakeLists.txt).
function(pxa_unity_batches target)
  if(PXA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# The headers every test program precompiles: GoogleTest and the host's widest includes.
set(PXA_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <cmath> <filesystem> <functional> <map> <memory> <set> <string> <vector>
  [["host/db/opened.h"]]
  [["host/db/database.h"]]
  [["host/db/blocktable.h"]]
  [["host/db/polyline.h"]]
  [["host/rx/print.h"]]
  [["host/ed/cmdline.h"]])

# Test code compiles without optimisation and with line tables only: it runs in seconds either way,
# and compiles in half the time. What it tests (the host, the enabler, the modules) keeps the
# build's own options.
set(PXA_TEST_COMPILE_OPTIONS -O0 -g1)

# The definitions every test program is compiled with.
set(PXA_TEST_DEFINITIONS
  PXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  PXA_BINARY_DIR="${PROJECT_BINARY_DIR}"
  PXA_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/../shared/testdata")

# pxa_test_support()
# The code every test program shares, compiled once: the host's own commands added before the
# tests run (an object library, so that its test environment is always linked), and the program
# whose precompiled headers the other test programs reuse. Called once the host library exists.
function(pxa_test_support)
  if(NOT PXA_BUILD_TESTS OR NOT PXA_UNIT_TESTS)
    return()
  endif()
  add_library(pxa_test_main OBJECT
              ${PROJECT_SOURCE_DIR}/host/commands/tests/support/with_host_commands.cpp
              ${PROJECT_SOURCE_DIR}/host/commands/tests/support/own_registry.cpp)
  target_link_libraries(pxa_test_main PUBLIC host GTest::gtest GTest::gmock)
  target_compile_definitions(pxa_test_main PUBLIC ${PXA_TEST_DEFINITIONS})
  target_compile_options(pxa_test_main PRIVATE ${PXA_TEST_COMPILE_OPTIONS})

  # An executable, so that its headers are compiled as the test programs' own (position
  # independent executables, not shared objects).
  set(source ${CMAKE_CURRENT_BINARY_DIR}/pxa_test_pch.cpp)
  file(WRITE ${source} "int main() { return 0; }\n")
  add_executable(pxa_test_pch ${source})
  target_link_libraries(pxa_test_pch PRIVATE host GTest::gtest GTest::gmock)
  target_compile_definitions(pxa_test_pch PRIVATE ${PXA_TEST_DEFINITIONS})
  target_compile_options(pxa_test_pch PRIVATE ${PXA_TEST_COMPILE_OPTIONS})
  target_precompile_headers(pxa_test_pch PRIVATE ${PXA_TEST_PCH_HEADERS})
endfunction()

# pxa_add_tests(<target> DIR <tests folder> LIBS <libraries...> [SOURCES <shared fixtures...>]
#               [OWN_PCH])
# Builds every .cpp of the folder (and the shared fixtures) into one GoogleTest program that
# starts with the host's own commands added, and registers its tests with CTest. OWN_PCH: the
# program's libraries change how it compiles (Qt's), so it precompiles the headers itself.
function(pxa_add_tests target)
  cmake_parse_arguments(ARG "OWN_PCH" "DIR" "LIBS;SOURCES;PROPERTIES" ${ARGN})
  if(NOT PXA_BUILD_TESTS OR NOT PXA_UNIT_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} pxa_test_main
                        GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${target} PRIVATE ${PXA_TEST_COMPILE_OPTIONS})
  pxa_unity_batches(${target})
  if(ARG_OWN_PCH)
    target_precompile_headers(${target} PRIVATE ${PXA_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM pxa_test_pch)
  endif()
  # A registry of the program's own, so that no test writes the user's settings. Each variable
  # goes in a property of its own: the discovered tests' properties are lists, and a ";" inside
  # one value would split it.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${ARG_DIR}
    PROPERTIES ${ARG_PROPERTIES}
      ENVIRONMENT "PXA_DIST=${PROJECT_SOURCE_DIR}/dist"
      ENVIRONMENT_MODIFICATION
        "PXA_REGISTRY=set:${PROJECT_BINARY_DIR}/test-registry/${target}.reg")
endfunction()

# pxa_add_module(<name> [ENTRY <entry source>] [SOURCES <sources...>] [AREAS <folders...>]
#                [LIBS <libraries...>] [PCH <headers...>])
# A module of the system: the object library <name>_objects, built with hidden symbols so that
# the module exports only what it marks (its entry point; the enabler also its classes and M_
# helpers), and the shared library <name>.so (no lib prefix) of the entry point and those
# objects, linked against the host layer (and plandb, for the modules that build on it).
# Each folder of AREAS has a CMakeLists.txt that lists its sources with pxa_area_sources() and
# its tests with pxa_area_tests(). The entry point is compiled into the shared library alone, so
# that tests can link the objects beside another module's (the enabler's) own entry point.
function(pxa_add_module name)
  cmake_parse_arguments(ARG "" "ENTRY" "SOURCES;AREAS;LIBS;PCH" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The objects need only the host's headers to compile; what they link against is the shared
  # library's choice (plandb.so) or a test's (plandb's objects).
  target_link_libraries(${name}_objects PUBLIC host)
  if(ARG_PCH)
    target_precompile_headers(${name}_objects PRIVATE ${ARG_PCH})
  endif()
  pxa_unity_batches(${name}_objects)
  set(PXA_MODULE ${name})
  set(PXA_MODULE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(area ${ARG_AREAS})
    add_subdirectory(${area})
  endforeach()
  add_library(${name} SHARED ${ARG_ENTRY} $<TARGET_OBJECTS:${name}_objects>)
  set_target_properties(${name} PROPERTIES PREFIX ""
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC host ${ARG_LIBS})
endfunction()

# pxa_area_sources(<sources...>)
# In an area's CMakeLists.txt: the area's sources, added to its module's object library.
function(pxa_area_sources)
  target_sources(${PXA_MODULE}_objects PRIVATE ${ARGN})
endfunction()

# pxa_area_tests([LIBS <libraries...>] [SOURCES <fixtures...>] [DEPENDS <targets...>])
# In an area's CMakeLists.txt: the area's tests/ folder as the test program
# <module>_<area>_tests (the area's path with '_' for '/'), on the module's objects and the
# enabler's objects (or LIBS), built after the DEPENDS targets (the data files they read).
function(pxa_area_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES;DEPENDS" ${ARGN})
  file(RELATIVE_PATH area ${PXA_MODULE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" area ${area})
  if(NOT ARG_LIBS)
    set(ARG_LIBS ${PXA_MODULE}_objects plandb_objects)
  endif()
  set(target ${PXA_MODULE}_${area}_tests)
  pxa_add_tests(${target} DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests LIBS ${ARG_LIBS}
                SOURCES ${ARG_SOURCES})
  if(TARGET ${target} AND ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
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

# pxa_data_from_script(<target> SCRIPT <script> FILES <names...> MODULES <modules...>
#                      COMMENT <text>)
# Writes parameter files into every data folder of dist/ with a module's own dialogs: cadhost
# loads the modules and runs the script once per code standard (cmake/write_with_cadhost.cmake);
# <target> stands for the files.
function(pxa_data_from_script target)
  cmake_parse_arguments(ARG "" "SCRIPT;COMMENT" "FILES;MODULES" ${ARGN})
  set(outputs)
  foreach(folder Code2011 Code1990 Village)
    foreach(name ${ARG_FILES})
      list(APPEND outputs ${PROJECT_SOURCE_DIR}/dist/data/${folder}/${name})
    endforeach()
  endforeach()
  string(REPLACE ";" "|" modules "${ARG_MODULES}")
  string(REPLACE ";" "|" files "${ARG_FILES}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DCADHOST=$<TARGET_FILE:cadhost> "-DMODULES=${modules}"
            "-DSCRIPTS=${ARG_SCRIPT}|${ARG_SCRIPT}|${ARG_SCRIPT}"
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target} -DDIST=${PROJECT_SOURCE_DIR}/dist
            "-DFILES=${files}" -P ${PROJECT_SOURCE_DIR}/cmake/write_with_cadhost.cmake
    DEPENDS cadhost ${ARG_MODULES} ${ARG_SCRIPT} ${PROJECT_SOURCE_DIR}/cmake/write_with_cadhost.cmake
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# pxa_embed_text(<out var> <text file> <function> <namespace> <comment>)
# A source, written by the build, whose function returns the text file's contents; its path is
# set in <out var>.
function(pxa_embed_text out input function namespace comment)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${source} -DFUNCTION=${function}
            -DNAMESPACE=${namespace} -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    COMMENT "${comment}")
  set(${out} ${source} PARENT_SCOPE)
endfunction()
