// The handlers of the green-region area; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void PxaGreenReg();
void CalGreenReg();

}  // namespace text
