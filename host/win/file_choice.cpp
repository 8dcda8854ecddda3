#include "host/win/file_choice.h"

#include "host/base/paths.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

bool fileDialogsOn() {
  resbuf value;
  return acedGetVar(L"FILEDIA", &value) != RTNORM || value.resval.rint != 0;
}

int askOnCommandLine(const PxaFileChoice& choice, CString& path) {
  wchar_t answer[1024] = {};
  if (acedGetString(1, choice.prompt, answer) != RTNORM) return 0;
  CString name = answer;
  name.Trim().Trim(L'"');
  if (name.IsEmpty()) return 0;
  if (extensionOf(name).IsEmpty()) name += CString(L".") + choice.extension;
  if ((choice.flags & OFN_FILEMUSTEXIST) && !fileExists(name)) {
    acutPrintf(L"\nCannot find %s.", name.GetString());
    return 0;
  }
  path = name;
  return 1;
}

}  // namespace

int pxaChooseFile(const PxaFileChoice& choice, CString& path, const wchar_t* initialName) {
  if (!fileDialogsOn()) return askOnCommandLine(choice, path);
  CFileDialog dialog(choice.open, choice.extension, initialName, choice.flags, choice.filter);
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.GetPathName();
  return 1;
}

int pxaChooseFileOfType(const PxaFileChoice& choice, CString& path, int& filterIndex) {
  if (!fileDialogsOn()) {
    if (!askOnCommandLine(choice, path)) return 0;
    const std::vector<FileFilter> filters = parseFileFilters(choice.filter ? choice.filter : L"");
    filterIndex = 0;
    for (std::size_t i = 0; i < filters.size() && filterIndex == 0; ++i)
      if (matchesFilter(fileNameOf(path), filters[i])) filterIndex = int(i) + 1;
    return 1;
  }
  CFileDialog dialog(choice.open, choice.extension, nullptr, choice.flags, choice.filter);
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.GetPathName();
  filterIndex = int(dialog.m_ofn.nFilterIndex);
  return 1;
}
