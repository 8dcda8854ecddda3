// SETVAR: a system variable by name, or a list of them by wildcard.
#include <string>

#include "host/commands/settings/settings_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The variable SETVAR last named, offered again.
std::wstring gLast;

// Enter lists everything, as an empty answer becomes the pattern *. A typed pattern is put in
// upper case before it is matched, so lu* finds LUNITS.
void listVariables() {
  wchar_t text[256];
  if (acedGetString(0, L"\nEnter variable(s) to list <*>: ", text) != RTNORM) return;
  const std::wstring pattern = text[0] ? rxUpper(text) : L"*";
  for (const std::wstring& name : pxaSysVarNames()) {
    if (acutWcMatch(name.c_str(), pattern.c_str()) != RTNORM) continue;
    acutPrintf(L"\n%-16ls%-30ls%ls", name.c_str(), pxaFormatSysVar(name.c_str()).c_str(),
               pxaSysVarIsReadOnly(name.c_str()) ? L"(read only)" : L"");
  }
}

}  // namespace

namespace hostcmd {

// An empty answer falls back to gLast; with nothing named yet the command ends without a message.
// The name is kept in upper case, so pdmode is offered next time as <PDMODE>.
void setvarCommand() {
  const std::wstring prompt = gLast.empty() ? L"\nEnter variable name or [?]: "
                                            : L"\nEnter variable name or [?] <" + gLast + L">: ";
  wchar_t text[256];
  if (acedGetString(0, prompt.c_str(), text) != RTNORM) return;
  std::wstring name = text[0] ? rxUpper(text) : gLast;
  if (name.empty()) return;
  if (name == L"?") return listVariables();
  if (!pxaIsSysVar(name.c_str())) {
    acutPrintf(L"\nUnknown variable name.  Type SETVAR ? for a list of variables.");
    return;
  }
  // Set after the check, so ? and unknown names are not offered again, but before the value is
  // asked, so a refused value still leaves the name.
  gLast = name;
  if (!pxaAskSysVar(name)) pxaFailCommand();
}

}  // namespace hostcmd
