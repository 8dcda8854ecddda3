// The commands of the recording area.
#pragma once

namespace text {

void flash3d();
void makeAvi();

}  // namespace text
