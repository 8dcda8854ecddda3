#include "host/app/profile_switch.h"

#include <string>

#include "host/base/filesearch.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/resbuf.h"
#include "host/win/profile.h"

namespace {

// The folders of a path list separated by ';', as the profile writes it.
std::vector<std::wstring> profileFolders(const CString& list) {
  std::vector<std::wstring> folders;
  const std::wstring text = list.str();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(L';', start);
    if (end == std::wstring::npos) end = text.size();
    if (end > start) folders.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

}  // namespace

void pxaUseProfile(const CString& name) {
  resbuf value{};
  value.restype = RTSTR;
  std::wstring text = name.str();
  value.resval.rstring = text.data();
  pxaSetSysVarInternal(L"CPROFILE", &value);
  CString support;
  if (!pxaProfileValue(L"ACAD", support)) return;
  for (const std::wstring& folder : profileFolders(support)) pxaAddSupportFolder(folder);
}

void pxaBindSupportPathVariable() {
  PxaSysVarBinding binding;
  binding.get = [](resbuf& value) {
    std::wstring path;
    for (const std::wstring& folder : pxaSupportFolders()) {
      path += folder;
      if (folder.back() != L'/') path += L'/';
      path += L';';
    }
    value.resval.rstring = acutNewString(path.c_str());
    return true;
  };
  pxaBindSysVar(L"ACADPREFIX", std::move(binding), true);
}

bool pxaLoadProfileMenuGroups() {
  bool loaded = true;
  for (int n = 1;; ++n) {
    CString name;
    name.Format(L"Group%d", n);
    CString group;
    if (!pxaProfileString(L"Menus", name, group)) break;
    const int blank = group.Find(L' ');
    const CString path = blank < 0 ? CString() : group.Mid(blank + 1).Trim();
    if (path.IsEmpty()) continue;
    pxaPushInput(ScriptInput::fromText(path.str() + L"\n", L"profile " + name.str()));
    loaded = pxaRunCommandLine(L"MENULOAD") && loaded;
    pxaPopInput();
  }
  return loaded;
}
