// The handlers of the 3D view commands; their rows stand in layer/commands.cpp.
#pragma once

namespace layer {

void View3dParmCmd();  // M_View3dParm
void View3dCmd();      // view3d
void TavronViewCmd();  // TavronView

}  // namespace layer
