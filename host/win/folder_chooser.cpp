/*
 * Wraps the dialog runner's folder question in the shell's calls. SHBrowseForFolder asks and hands
 * out a heap item holding the path, SHGetPathFromIDList copies the path out, and CoTaskMemFree
 * deletes the item. They share the set of live items, where a handle is looked up before it is
 * read or deleted.
 */
#include "host/win/folder_chooser.h"

#include <algorithm>
#include <cwchar>
#include <set>

#include "host/win/dialog_runner.h"

struct ITEMIDLIST {
  CString path;
};

namespace {
// Folders handed out and not yet freed, so that freeing checks what it is given.
std::set<ITEMIDLIST*>& handedOut() {
  static std::set<ITEMIDLIST*> live;
  return live;
}

void copyBounded(const CString& text, wchar_t* out) {
  // At most 259 characters are copied, which leaves room for the terminator.
  int n = std::min(text.GetLength(), MAX_PATH - 1);
  std::wmemcpy(out, text.GetString(), std::size_t(n));
  out[n] = 0;
}
}  // namespace

bool chooseFolder(const CString& title, CString& folder, const CString& initial) {
  return currentDialogRunner().chooseFolder(title, folder, initial);
}

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info) {
  CString folder;
  if (!chooseFolder(info && info->lpszTitle ? info->lpszTitle : L"", folder,
                    info && info->initialFolder ? info->initialFolder : L""))
    return nullptr;
  if (info && info->pszDisplayName) {
    CString trimmed = folder;
    // Without this "C:/Jobs/" would give an empty display name instead of "Jobs".
    trimmed.TrimRight(L"/\\");
    int slash = std::max(trimmed.ReverseFind(L'/'), trimmed.ReverseFind(L'\\'));
    copyBounded(trimmed.Mid(slash + 1), info->pszDisplayName);
  }
  auto* chosen = new ITEMIDLIST{folder};
  handedOut().insert(chosen);
  return chosen;
}

BOOL SHGetPathFromIDList(LPITEMIDLIST folder, wchar_t* path) {
  if (!folder || !path || !handedOut().count(folder)) return FALSE;
  // A path that does not fit is refused, since a cut one would name another folder.
  if (folder->path.GetLength() >= MAX_PATH) return FALSE;
  copyBounded(folder->path, path);
  return TRUE;
}

void CoTaskMemFree(void* memory) {
  auto* folder = static_cast<ITEMIDLIST*>(memory);
  // Null, or an item already freed, is not in the set, so nothing is deleted.
  if (handedOut().erase(folder)) delete folder;
}
