// The module's two menu bars, by mode: 0 make, 1 destroy, 2 show or hide; other modes do
// nothing. No bar is made yet (the menu model comes later), so every mode finds none.
#pragma once

namespace layer {

void MainMenuBarOp(int mode);
void ScreenMenuBarOp(int mode);

}  // namespace layer
