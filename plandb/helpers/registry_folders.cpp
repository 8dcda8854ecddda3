#include "plandb/helpers/registry_folders.h"

#include <algorithm>

namespace {

// Paths from Windows carry backslashes; ours carry slashes.
int lastSeparator(const CString& path) {
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

CString M_GetFileName(const CString& path) { return path.Mid(lastSeparator(path) + 1); }

CString M_GetFileExt(const CString& path) {
  const int dot = path.ReverseFind(L'.');
  return dot < 0 ? CString() : path.Mid(dot + 1);
}

CString M_GetFileTitle(const CString& path) {
  const CString name = M_GetFileName(path);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}
