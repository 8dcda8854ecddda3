// The layer module's entry point: its command group and snap class in on load, out on unload.
#include "host/rx/rxapp.h"
#include "host/rx/rxclass.h"
#include "layer/commands.h"
#include "layer/library/file_dlg_bar.h"
#include "layer/menus/bars.h"
#include "layer/menus/menu_table.h"
#include "layer/module_state.h"
#include "layer/query/query_memory.h"
#include "layer/query/snap_info.h"
#include "layer/views/view3d_dlg.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

// A command the host refuses is reported with its group by the host; the others still go in.
void load(void* appId) {
  acrxUnlockApplication(appId);
  acrxRegisterAppMDIAware(appId);
  acrxBuildClassHierarchy();
  M_SetPxaWindowText();
  pxaAddCommandGroup(kCommandGroup, commandTable());
  RegisterSnapInfoClass();
  queryMemory().snapMode = std::make_unique<AsdkThirdOsnapMode>();
  M_SetDefaultProfiles();
  SetF12KeyFilter(0);
  if (!loadMenuTable()) return;  // no bars without the menu file
  ScreenMenuBarOp(0);
  MainMenuBarOp(0);
}

void unload() {
  pxaRemoveCommandGroup(kCommandGroup);
  CloseView3dDlg();
  CloseFileDlgBar();
  ScreenMenuBarOp(1);
  MainMenuBarOp(1);
  SetF12KeyFilter(1);
  resetModuleState();
}

}  // namespace
}  // namespace layer

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg: layer::load(appId); break;
    case AcRx::kUnloadAppMsg: layer::unload(); break;
    default: break;
  }
  return AcRx::kRetOK;
}
