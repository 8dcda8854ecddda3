# The regulatory module's parameter files written by its own dialogs through cadhost, with the
# enabler and the module loaded: see cmake/write_with_cadhost.cmake.
set(MODULES "plandb|rgix")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/write_with_cadhost.cmake)
