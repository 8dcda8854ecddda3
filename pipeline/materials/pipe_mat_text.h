// The readable source of the shipped catalogue: material lines and their diameter rows.
#pragma once

#include <string_view>

#include "pipeline/materials/pipe_mat_table.h"

namespace pipeline {

// "material | name | label | hazen | colebrook | manning" starts a material; each following
// "nominal | outer | wall" line is one of its rows; '#' lines and empty lines are skipped. False,
// with the line, for a line of neither form or a row before any material.
bool pipeMatTableFromText(std::string_view text, PipeMatTable& table, CString& why);

}  // namespace pipeline
