/*
 * Splits paths at either kind of separator, makes them absolute and passes workspace kinds on to
 * the shared lookup. The splitting works on the text alone and does not touch the disk.
 */
#include "mapdesk/sources/path_parts.h"

#include <algorithm>
#include <filesystem>

#include "host/base/codepage.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace {

// The later of the two separators wins, and -1 means there is neither: "C:\a/b.shp" gives 4.
int lastSeparatorOf(const CString& path) {
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

CString FolderOf(const CString& path) {
  const int at = lastSeparatorOf(path);
  return at < 0 ? CString() : path.Left(at);
}

// Without a separator the result is empty, not the path itself; a caller that accepts bare names
// has to handle that.
CString FileNameOf(const CString& path) {
  const int at = lastSeparatorOf(path);
  return at < 0 ? CString() : path.Mid(at + 1);
}

CString ExtensionOf(const CString& name) {
  const int at = name.ReverseFind(L'.');
  return at < 0 ? CString() : name.Mid(at + 1);
}

// Dots are resolved in the text only, so "/a/b/../c" becomes "/a/c" even if nothing exists there.
// On an error the path comes back unchanged.
CString AbsolutePathOf(const CString& path) {
  if (path.IsEmpty()) return path;
  // Through UTF-8: a wide path of other than ASCII characters does not convert in the library.
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(wideToUtf8(path.str())), error);
  return error ? path : CString(utf8ToWideLenient(absolute.lexically_normal().string()));
}

bool GetWorkspaceKind(const CString& kind, int& index) {
  return plandb::WorkspaceKindOf(kind, index);
}
