// showdock and tavron: show or hide the main menu bar (0) or the screen menu (any other value).
#include "host/rx/print.h"
#include "layer/menus/bars.h"
#include "layer/menus/menus_commands.h"
#include "layer/menus/menus_memory.h"
#include "plandb/helpers/command_input.h"

namespace layer {

void ShowDockCmd() {
  acutPrintf(L"\nCtrl+F12:显示或隐藏主菜单    F12:显示或隐藏屏幕菜单");
  int& choice = menusMemory().lastDockChoice;
  int answer = choice;
  if (!M_GetInt(kChooseBar, choice, answer, 0)) return;
  choice = answer;
  if (answer == 0)
    MainMenuBarOp(2);
  else
    ScreenMenuBarOp(2);
}

}  // namespace layer
