// mnudlg: the quick-menu builder over the system menu file of the support folder.
#include "host/win/control_bars.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/quick_menu/dialogs/menudlg.h"
#include "vexo/furniture/quick_menu/quick_menu_commands.h"

namespace vexo {

void mnudlg() {
  CModuleResourceScope resources;
  menudlg dialog(acedGetAcadFrame());
  if (!M_GetPxaSysDir(dialog.m_supportFolder)) dialog.m_supportFolder.Empty();
  dialog.DoModal();
}

}  // namespace vexo
