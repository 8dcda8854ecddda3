/*
 * Shows the dialog modally and turns its result and started() into the exit code that main
 * returns.
 */
#include "launcher/launcher_app.h"

#include "host/win/message_box.h"
#include "launcher/hosts/launcher_dlg.h"

bool CLauncherApp::InitInstance() {
  AfxSetAppName(CLauncherDlg::kTemplate.caption);
  CLauncherDlg dialog(arguments_);
  const INT_PTR result = dialog.DoModal();
  if (result == -1 || (result == IDOK && !dialog.started())) exitCode_ = 1;
  return false;
}
