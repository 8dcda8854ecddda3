/*
 * Shows the host's folder chooser and turns the chosen item list into a path.
 */
#include "vexo/furniture/utilities/browse_folder.h"

#include "host/win/folder_chooser.h"

namespace vexo {

int BrowseForFolder(const CString& title, CString& folder) {
  BROWSEINFO info;
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST chosen = SHBrowseForFolder(&info);
  if (!chosen) return 0;
  wchar_t path[MAX_PATH] = L"";
  const BOOL got = SHGetPathFromIDList(chosen, path);
  // The list belongs to the caller, so it is freed before either return.
  CoTaskMemFree(chosen);
  if (!got) return 0;
  folder = path;
  return 1;
}

}  // namespace vexo
