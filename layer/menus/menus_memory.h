// What the menus remember from the module's load to its unload: the menu tree read at load and
// the bars made from it.
#pragma once

#include <memory>
#include <vector>

#include "host/win/menu_table.h"
#include "layer/menus/main_menu_bar.h"
#include "layer/menus/screen_menu.h"
#include "layer/module_state.h"

namespace layer {

struct MenusMemory {
  int lastDockChoice = 0;                  // default answer of showdock
  std::vector<PxaMenuRow> menuRows;        // the menu tree, read at load
  std::unique_ptr<CMydockBar> screenMenu;  // the screen menu, null when absent
  std::unique_ptr<CPxaDockBar> mainMenu;   // the main menu bar's carrier, null when absent
  bool keyFilterInstalled = false;         // the F12 filter was accepted
  bool menuBarHidden = false;              // the main menu bar was hidden once since the load
};

// The area's one instance, reset when the module unloads.
inline MenusMemory& menusMemory() { return remembered<MenusMemory>(); }

}  // namespace layer
