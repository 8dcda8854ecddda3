// The handlers of the curve commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void MakeHHCurve();
void MkArcTang();

}  // namespace object
