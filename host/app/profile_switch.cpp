/*
 * Applies a profile named at start: its support folders, its start-up modules and its menu groups.
 * pxaUseProfile has to run first, because it sets CPROFILE and the two loading functions then read
 * the current profile. Both loaders go on past a failed entry and report it in their result, so
 * one bad module or menu does not keep the others from loading.
 */
#include "host/app/profile_switch.h"

#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxapp.h"
#include "host/win/profile.h"

namespace {

constexpr const wchar_t* kStartUpList = L"startup.lst";

// The folders of the profile's support path, in its order.
std::vector<std::wstring> profileSupportFolders() {
  CString support;
  if (!pxaProfileValue(L"ACAD", support)) return {};
  return pxaSplitPathList(support.str(), L';');
}

// The `\r` is stripped too, so a list with CRLF line ends gives usable module names.
std::wstring trimmed(const std::wstring& line) {
  const size_t first = line.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  return line.substr(first, line.find_last_not_of(L" \t\r") - first + 1);
}

}  // namespace

void pxaUseProfile(const CString& name) {
  resbuf value{};
  value.restype = RTSTR;
  // resval.rstring needs a writable string, so the name is copied into a local that outlives the
  // call.
  std::wstring text = name.str();
  value.resval.rstring = text.data();
  pxaSetSysVarInternal(L"CPROFILE", &value);
  for (const std::wstring& folder : profileSupportFolders()) pxaAddSupportFolder(folder);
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

bool pxaLoadProfileStartUpList() {
  for (const std::wstring& folder : profileSupportFolders()) {
    const CString list = joinPath(folder.c_str(), kStartUpList);
    // The first folder that holds a list decides: later folders are not looked at, even when this
    // list cannot be read.
    if (!fileExists(list)) continue;
    std::string bytes;
    std::wstring why;
    if (!readWholeFile(list, bytes, &why)) {
      acutPrintf(L"\nThe start-up list %ls cannot be read: %ls", list.GetString(), why.c_str());
      return false;
    }
    bool loaded = true;
    int number = 0;
    std::wistringstream lines(utf8ToWideLenient(bytes));
    for (std::wstring line; std::getline(lines, line);) {
      // Counted before blank and comment lines are skipped, so the number in the message is the
      // line's place in the file.
      ++number;
      const std::wstring name = trimmed(line);
      if (name.empty() || name[0] == L';') continue;
      if (acrxLoadModule(name.c_str(), false)) continue;
      acutPrintf(L"\n%ls line %d: %ls", list.GetString(), number, acrxLastLoadError().c_str());
      loaded = false;
    }
    return loaded;
  }
  return true;
}

bool pxaLoadProfileMenuGroups() {
  bool loaded = true;
  for (int n = 1;; ++n) {
    CString name;
    name.Format(L"Group%d", n);
    CString group;
    // The numbering must have no gap: with Group1 and Group3 alone, the loop ends at Group2.
    if (!pxaProfileString(L"Menus", name, group)) break;
    // Split at the first blank only, so the path itself may hold blanks.
    const int blank = group.Find(L' ');
    const CString path = blank < 0 ? CString() : group.Mid(blank + 1).Trim();
    if (path.IsEmpty()) continue;
    pxaPushInput(ScriptInput::fromText(path.str() + L"\n", L"profile " + name.str()));
    loaded = pxaRunCommandLine(L"MENULOAD") && loaded;
    pxaPopInput();
  }
  return loaded;
}
