// The handlers of the terrain analyses; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void CalAnyW();
void DXHightFX();
void DixinPodu();
void DxPoduDir();
void DxPoduTxt();

}  // namespace text
