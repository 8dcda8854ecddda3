// The handlers of the system-variable commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void ResetVarCmd();
void CmpVarCmd();

}  // namespace layer
