// MENULOAD and MENUUNLOAD: menu files loaded as menu groups of the window's menu bar, and
// unloaded by their group's name.
#include <filesystem>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/commands/files/file_prompt.h"
#include "host/commands/window/window_commands.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/win/host_menus.h"

namespace {

// A name without an extension that names no file is a menu file's name without its ".mnu"; the
// file's name is found without regard to case.
CString menuFileOf(const std::wstring& name) {
  std::wstring file = name;
  if (!fileExists(name.c_str()) && !std::filesystem::path(name).has_extension()) file += L".mnu";
  return utf8ToWideLenient(nativePath(file.c_str())).c_str();
}

}  // namespace

namespace hostcmd {

void menuLoadCommand() {
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter name of menu file to load: ", name) || name.empty()) return;
  CString group;
  std::wstring error;
  switch (pxaHostMenus().loadGroup(menuFileOf(name), group, error)) {
    case Acad::eOk: acutPrintf(L"\nMenu group %ls loaded.", group.GetString()); return;
    case Acad::eDuplicateKey:
      acutPrintf(L"\nA menu group named %ls is loaded already: unload it first.",
                 group.GetString());
      break;
    default: acutPrintf(L"\nThe menu file could not be loaded: %ls", error.c_str()); break;
  }
  pxaFailCommand();
}

void menuUnloadCommand() {
  std::wstring name;
  if (!pxaAskFileName(L"\nEnter the name of the MENUGROUP to unload: ", name) || name.empty())
    return;
  if (pxaHostMenus().unloadGroup(name.c_str()) == Acad::eOk) {
    acutPrintf(L"\nMenu group %ls unloaded.", name.c_str());
    return;
  }
  acutPrintf(L"\nMenu group %ls is not loaded.", name.c_str());  // as in CAD programs, no error
}

}  // namespace hostcmd
