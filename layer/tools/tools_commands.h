// The handlers of the clean-up and module tools; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void DelShortCmd();
void AllZ0Cmd();
void ArxChkCmd();
void BoundBoxCmd();
void SetYDlayOffCmd();
void Ld1Cmd();
void Uld1Cmd();

}  // namespace layer
