// BROWSER: opens a web address in the desktop's browser; Enter takes the last one opened.
#include "host/commands/utility/utility_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/shell_open.h"

namespace hostcmd {

void browserCommand() {
  static CString last;
  CString prompt;
  prompt.Format(L"\nEnter Web location (URL) <%ls>: ", last.GetString());
  wchar_t answer[2048] = {};
  if (acedGetString(1, prompt, answer) != RTNORM) return pxaFailCommand();
  CString address = answer;
  address.Trim();
  if (address.IsEmpty()) address = last;
  if (address.IsEmpty()) return;
  if (!pxaOpenInBrowser(address)) {
    acutPrintf(L"\nThe browser did not start.");
    return pxaFailCommand();
  }
  last = address;
}

}  // namespace hostcmd
