// The commands of copy and paste between drawings and of anonymous blocks.
#pragma once

namespace object {

void CpyEnt();
void PstEnt();
void savedel();
void cvtunblk();
void mkunblk();

}  // namespace object
