// The handlers of the elevation points; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void HgtPoint();
void drawlsd();

}  // namespace text
