// The host's application commands: ARX (load, unload, list, classes), APPLOAD, QUIT and EXIT.
#include <string>

#include "host/commands/files/save_changes.h"
#include "host/commands/modules/modules_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/rx/rxclass.h"

namespace {

constexpr size_t kPathLength = 1024;

// Asks for a module file on the command line. With FILEDIA at 1 a file chooser would come
// first; the host has none yet, so the command line asks in both cases.
bool askModuleName(const wchar_t* prompt, std::wstring& name) {
  wchar_t answer[kPathLength];
  if (acedGetString(1, prompt, answer) != RTNORM) return false;
  name = answer;
  // A file name may come in quotes, as file choosers write it.
  if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
    name = name.substr(1, name.size() - 2);
  return !name.empty();
}

void loadModule(const wchar_t* prompt) {
  std::wstring name;
  if (!askModuleName(prompt, name)) return;
  if (acrxLoadModule(name.c_str(), true, true))
    acutPrintf(L"\n%s loaded.", name.c_str());
  else
    pxaFailCommand();
}

void unloadModule() {
  std::wstring name;
  if (!askModuleName(L"\nEnter module name to unload: ", name)) return;
  if (acrxUnloadModule(name.c_str(), true)) {
    acutPrintf(L"\n%s unloaded.", name.c_str());
  } else {
    acutPrintf(L"\n%s", acrxLastLoadError().c_str());
    pxaFailCommand();
  }
}

void listModules() {
  acutPrintf(L"\nLoaded applications:");
  for (const std::wstring& name : acrxLoadedApps()) acutPrintf(L"\n  %s", name.c_str());
}

// The classes of applications (those registered with an application name) in the order they
// were registered: name, DXF name, application and proxy flags.
void listClasses() {
  acutPrintf(L"\nRegistered classes:");
  for (const AcRxClass* cls : acrxClassesInRegistrationOrder())
    if (*cls->appName())
      acutPrintf(L"\n  %s  %s  %s  %d", cls->name(), cls->dxfName(), cls->appName(),
                 cls->proxyFlags());
}

}  // namespace

namespace hostcmd {

void apploadCommand() { loadModule(L"\nEnter module file name to load: "); }

void arxCommand() {
  acedInitGet(0, L"? Load Unload Classes");
  wchar_t option[16];
  if (acedGetKword(L"\nEnter an option [?/Load/Unload/Classes]: ", option) != RTNORM) return;
  const std::wstring chosen = option;
  if (chosen == L"?")
    listModules();
  else if (chosen == L"Load")
    loadModule(L"\nEnter module file name to load: ");
  else if (chosen == L"Classes")
    listClasses();
  else
    unloadModule();
}

void quitCommand() {
  if (pxaSaveChangesFirst()) pxaRequestQuit();
}

}  // namespace hostcmd
