// The launcher's commands: the controls of its one dialog that do something, each with its
// handler. The one place where a control meets its handler (the controls stand in the dialog's
// template, `hosts/launcher_dlg.cpp`; `hosts/tests` walks this table against it).
#include "launcher/hosts/launcher_dlg.h"

const MessageMap& CLauncherDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(IDOK, &CLauncherDlg::OnStart),
      onEvent(Event::ItemChanged, kHostList, &CLauncherDlg::OnItemChangedHostList),
      onEvent(Event::DblClick, kHostList, &CLauncherDlg::OnDblClkHostList),
  };
  return map;
}
