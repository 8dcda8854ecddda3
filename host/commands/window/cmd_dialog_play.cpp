// DLGPLAY: one action of the action language played on an open modeless dialog, named by its
// template number ("1171 click 285"), as the user does while the dialog stays open; "show" prints
// the dialog's controls. What the action posts to the command line runs after it; played as
// 'DLGPLAY while a prompt waits, a line it types answers that prompt.
#include <cwctype>
#include <string>

#include "host/commands/window/window_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/dialog_runner.h"

namespace {

std::wstring trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// The newest open modeless dialog made from template `number`, or null.
CDialog* openDialog(UINT number) {
  const std::vector<CDialog*> open = openModelessDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->dialogTemplate().id == number && (*it)->isOpen()) return *it;
  return nullptr;
}

// Splits "1171 click 285" into the number and the action; false without a leading number.
bool splitLine(const std::wstring& line, UINT& number, std::wstring& action) {
  size_t end = 0;
  while (end < line.size() && std::iswdigit(line[end])) ++end;
  if (end == 0 || end > 9 || (end < line.size() && line[end] != L' ' && line[end] != L'\t'))
    return false;
  number = UINT(std::stoul(line.substr(0, end)));
  action = trimmed(line.substr(end));
  return true;
}

}  // namespace

namespace hostcmd {

void dialogPlayCommand() {
  wchar_t text[1024] = {};
  if (acedGetString(1, L"\nEnter dialog number and action: ", text) != RTNORM)
    return pxaFailCommand();
  UINT number = 0;
  std::wstring action;
  if (!splitLine(trimmed(text), number, action)) {
    acutPrintf(L"\nNo dialog number in \"%ls\".", text);
    return pxaFailCommand();
  }
  CDialog* dialog = openDialog(number);
  if (!dialog) {
    acutPrintf(L"\nNo open dialog %u.", number);
    return pxaFailCommand();
  }
  if (!dialog->IsWindowVisible()) {
    acutPrintf(L"\nThe dialog %u is hidden.", number);
    return pxaFailCommand();
  }
  if (action.empty()) {
    if (acedGetString(1, L"\nEnter action: ", text) != RTNORM) return pxaFailCommand();
    action = trimmed(text);
  }
  if (action == L"show") {
    for (const CString& line : describeDialog(*dialog)) acutPrintf(L"\n%ls", line.GetString());
    return;
  }
  if (!currentDialogRunner().play(*dialog, CString(action.c_str()))) pxaFailCommand();
}

}  // namespace hostcmd
