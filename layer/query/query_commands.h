// The handlers of the query commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void EntInfoCmd();

}  // namespace layer
