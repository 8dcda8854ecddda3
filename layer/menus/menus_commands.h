// The handlers of the menu commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void ShowDockCmd();
void AddPxaMenuCmd();  // AddPxaMenu

}  // namespace layer
