// The handlers of the standard layer table's commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void LayDlgCmd();
void MakeLayDlgCmd();

}  // namespace layer
