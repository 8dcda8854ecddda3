/*
 * Runs the file tool as a modal dialog, with the ModuleResources object outliving it.
 */
#include "pxa/common/module_resources.h"
#include "pxa/core/naming/dialogs/file_tool_dlg.h"
#include "pxa/core/naming/naming_commands.h"

namespace pxa {

void FlNameTool() {
  ModuleResources resources;
  CFileToolDlg dialog(nullptr);
  dialog.DoModal();
}

}  // namespace pxa
