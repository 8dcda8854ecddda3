// The handlers of the grass-edge and flower-bed commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void DrawGrass();
void FlwBord();

}  // namespace text
