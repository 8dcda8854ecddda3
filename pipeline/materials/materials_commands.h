// The catalogue command.
#pragma once

namespace pipeline {

// Opens the editor of pipemat.dat.
void ChgPipeMat();

}  // namespace pipeline
