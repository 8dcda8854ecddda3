# Writes a C++ source whose function returns a text file's contents (pxa_embed_text):
#   cmake -DINPUT=<text file> -DOUTPUT=<source> -DFUNCTION=<name> -DNAMESPACE=<namespace>
#         -P embed_text.cmake
file(READ "${INPUT}" text)
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Written by the build from ${name}; do not edit.\n"
  "#include <string_view>\n\nnamespace ${NAMESPACE} {\n\nstd::string_view ${FUNCTION}() {\n"
  "  return R\"pxatable(${text})pxatable\";\n}\n\n}  // namespace ${NAMESPACE}\n")
