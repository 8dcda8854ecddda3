// What the layer module remembers from its load to its unload.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/menu_table.h"
#include "layer/library/file_dlg_bar.h"
#include "layer/menus/main_menu_bar.h"
#include "layer/menus/screen_menu.h"
#include "layer/query/snap_info.h"
#include "layer/views/view3d_dlg.h"

namespace layer {

struct ModuleState {
  int lastDockChoice = 0;                  // default answer of showdock
  std::vector<CString> recordedVarValues;  // cmpvar's recording, one text a variable
  // The snap mode, never added to the snap manager.
  std::unique_ptr<AsdkThirdOsnapMode> snapMode;
  std::vector<PxaMenuRow> menuRows;        // the menu tree, read at load
  std::unique_ptr<CMydockBar> screenMenu;  // the screen menu, null when absent
  std::unique_ptr<CPxaDockBar> mainMenu;   // the main menu bar's carrier, null when absent
  bool keyFilterInstalled = false;         // the F12 filter was accepted
  bool menuBarHidden = false;              // the main menu bar was hidden once since the load

  // The layer tools' memory.
  std::vector<CString> isolatedLayers;      // layers the last onelay switched off
  std::vector<AcDbObjectId> landUseLayers;  // layers SetYDlayOff switched off
  std::vector<CString> recordedCommands;    // arxchk's recording

  std::unique_ptr<CView3dDlg> view3dDlg;        // the open 3D view dialog, null when none
  std::unique_ptr<CView3dDlg> closedView3dDlg;  // the last one closed, freed at the next close
  std::unique_ptr<CMyDlgBar> fileBar;           // the drawing-file library bar, null when none
};

ModuleState& moduleState();
// Back to the state of a fresh load.
void resetModuleState();

}  // namespace layer
