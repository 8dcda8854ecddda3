#include "layer/menus/bars.h"

#include "host/ed/message_filter.h"
#include "layer/module_state.h"

namespace layer {

void MainMenuBarOp(int mode) {
  std::unique_ptr<CPxaDockBar>& bar = moduleState().mainMenu;
  if (mode == 0 && !bar) {
    bar = std::make_unique<CPxaDockBar>();
    bar->Create();
  } else if (mode == 1 && bar) {
    bar->DestroyWindow();
    bar.reset();
  } else if (mode == 2 && bar) {
    bar->Toggle();
  }
}

void ScreenMenuBarOp(int mode) {
  std::unique_ptr<CMydockBar>& bar = moduleState().screenMenu;
  if (mode == 0 && !bar) {
    bar = std::make_unique<CMydockBar>();
    bar->createWindow();
  } else if (mode == 1 && bar) {
    bar->DestroyWindow();
    bar.reset();
  } else if (mode == 2 && bar) {
    bar->ToggleScreenMenu();
  }
}

bool F12KeyFilter(MSG* message) {
  if (message->message != WM_KEYDOWN || message->wParam != VK_F12) return false;
  if (GetKeyState(VK_CONTROL) < 0)
    MainMenuBarOp(2);
  else
    ScreenMenuBarOp(2);
  return true;
}

void SetF12KeyFilter(int remove) {
  bool& installed = moduleState().keyFilterInstalled;
  if (remove == 0 && !installed) installed = acedRegisterFilterWinMsg(&F12KeyFilter);
  if (remove == 1 && installed) installed = !acedRemoveFilterWinMsg(&F12KeyFilter);
}

}  // namespace layer
