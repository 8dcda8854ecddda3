// The network editing commands, common to pipes and to power and telecom lines.
#pragma once

namespace pipeline {

void ChgPipeElev();
void PipeBreak();
void PipeResv();
void PipeInsWell();
void PipeDelWell();
void PipeLength();
void ChgPipeLength();
void ChgPipePodu();
void ChgPipeScale();
void PipeLink();

}  // namespace pipeline
