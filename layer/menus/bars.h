// The module's two menu bars by mode: 0 make, 1 destroy, 2 show or hide; other modes do nothing.
// F12 shows or hides the screen menu and Ctrl+F12 the main menu bar while the key filter is in.
#pragma once

struct MSG;

namespace layer {

void MainMenuBarOp(int mode);
void ScreenMenuBarOp(int mode);
// 0 installs the key filter unless installed, 1 removes it if installed.
void SetF12KeyFilter(int remove);
bool F12KeyFilter(MSG* message);

}  // namespace layer
