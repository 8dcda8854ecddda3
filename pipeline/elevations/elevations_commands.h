// The ground and pipe-bottom elevation commands.
#pragma once

namespace pipeline {

void GetDrainElev();
void GetRainElev();
void GetSewgElev();
void GetSupwtElev();
void ChgDrainHgt();
void ChgRainHgt();
void ChgSewgHgt();

}  // namespace pipeline
