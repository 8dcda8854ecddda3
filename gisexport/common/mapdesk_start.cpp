// GisViewDlg: the map desk started by the shell from its own folder.
#include "gisexport/common/common_commands.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/shell_execute.h"
#include "plandb/helpers/registry_folders.h"

namespace gisexport {

// The folder name is joined on directly, so the installation folder has to end with a separator.
// The output is written only after the lookup has succeeded.
int GetMapdeskDir(CString& folder) {
  CString installation;
  if (!M_GetPxaStrFromFile(installation)) return 0;
  folder = installation + L"mapdesk/";
  return 1;
}

void GisViewDlg() {
  CString folder;
  // Without an installation folder the command ends with no message of its own.
  if (!GetMapdeskDir(folder)) return;
  const CString program = folder + L"mapdesk";
  SHELLEXECUTEINFOW info;
  info.fMask = SEE_MASK_DEFAULT;
  info.hwnd = acedGetAcadFrame();
  info.lpVerb = nullptr;
  // The structure holds pointers into program and folder, so both must live until the shell call
  // returns.
  info.lpFile = program;
  info.lpParameters = nullptr;
  info.lpDirectory = folder;
  info.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&info)) return;
  acutPrintf(L"\n无法启动%s!", program);
  pxaFailCommand();
}

}  // namespace gisexport
