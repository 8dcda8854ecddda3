#include "host/app/profile_switch.h"

#include <string>

#include "host/base/filesearch.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/resbuf.h"
#include "host/win/profile.h"

void pxaUseProfile(const CString& name) {
  resbuf value{};
  value.restype = RTSTR;
  std::wstring text = name.str();
  value.resval.rstring = text.data();
  pxaSetSysVarInternal(L"CPROFILE", &value);
  CString support;
  if (!pxaProfileValue(L"ACAD", support)) return;
  for (const std::wstring& folder : pxaSplitPathList(support.str(), L';'))
    pxaAddSupportFolder(folder);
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
