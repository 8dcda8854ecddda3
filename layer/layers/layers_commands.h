// The handlers of the layer commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void SetLayCmd();
void OffLayCmd();
void FrzLayCmd();
void ChgLayCmd();
void DelLayCmd();
void OneLayCmd();
void ChByClrCmd();
void GetObjClrCmd();
void AllLayOnCmd();
void AllLayOffCmd();
void AllLayFzCmd();
void AllLayThCmd();
void LayDlgCmd();
void CtcCmd();
void MergLayCmd();
void LayerOrderCmd();
void MakeLayDlgCmd();
void LayerOutCmd();

}  // namespace layer
