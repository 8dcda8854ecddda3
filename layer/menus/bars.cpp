/*
 * Creates, destroys and toggles the two bars held in menusMemory() through one template, reached
 * from the F12 filter and from other callers by mode.
 */
#include "layer/menus/bars.h"

#include "host/ed/message_filter.h"
#include "layer/menus/menus_memory.h"

namespace layer {

namespace {

// Mode 0 makes the bar unless it exists, 1 destroys it (storing what it stores), 2 toggles it.
template <class Bar>
void barOp(std::unique_ptr<Bar>& bar, int mode, BOOL (Bar::*create)(), void (Bar::*toggle)()) {
  if (mode == 0 && !bar) {
    bar = std::make_unique<Bar>();
    (bar.get()->*create)();
  } else if (mode == 1 && bar) {
    // DestroyWindow comes before the reset because it stores the dock side, which it reads from
    // the live bar.
    bar->DestroyWindow();
    bar.reset();
  } else if (mode == 2 && bar) {
    (bar.get()->*toggle)();
  }
}

}  // namespace

void MainMenuBarOp(int mode) {
  barOp(menusMemory().mainMenu, mode, &CPxaDockBar::Create, &CPxaDockBar::Toggle);
}

void ScreenMenuBarOp(int mode) {
  barOp(menusMemory().screenMenu, mode, &CMydockBar::createWindow, &CMydockBar::ToggleScreenMenu);
}

bool F12KeyFilter(MSG* message) {
  if (message->message != WM_KEYDOWN || message->wParam != VK_F12) return false;
  // A negative key state means that the key is down.
  if (GetKeyState(VK_CONTROL) < 0)
    MainMenuBarOp(2);
  else
    ScreenMenuBarOp(2);
  // True ends the message here, so the host does not act on F12 as well.
  return true;
}

void SetF12KeyFilter(int remove) {
  bool& installed = menusMemory().keyFilterInstalled;
  if (remove == 0 && !installed) installed = acedRegisterFilterWinMsg(&F12KeyFilter);
  // If the host refuses the removal, the flag stays set and a later call can try again.
  if (remove == 1 && installed) installed = !acedRemoveFilterWinMsg(&F12KeyFilter);
}

}  // namespace layer
