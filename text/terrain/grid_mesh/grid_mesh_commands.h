// The handlers of the grid terrain mesh; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void mkDX3D();
void CreateGridDx();
void ChgDX3DScale();

}  // namespace text
