// The pipe-material catalogue "pipemat.dat", as the enabler reads and writes it.
#pragma once

#include "plandb/helpers/pipe_materials/pipe_mat_table.h"

namespace pipeline {

using plandb::kPipeMatFile;
using plandb::LoadPipeMatTable;
using plandb::loadPipeMatTable;
using plandb::PipeDiaRow;
using plandb::PipeMatEntry;
using plandb::pipeMatBytes;
using plandb::pipeMatPath;
using plandb::PipeMatTable;
using plandb::SavePipeMatTable;

}  // namespace pipeline
