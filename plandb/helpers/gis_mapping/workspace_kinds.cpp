/*
 * Translates workspace kinds between number and name through one array that both functions read; a
 * name's index is its number, so the array must keep the order of the WorkspaceKind enum.
 */
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

#include <iterator>

namespace plandb {
namespace {

constexpr const wchar_t* kKindNames[] = {L"Microsoft Access", L"ShapeFiles", L"ArcInfo",
                                         L"ArcSDE"};

}  // namespace

bool WorkspaceKindName(int kind, CString& name) {
  if (kind < 0 || kind >= int(std::size(kKindNames))) return false;
  name = kKindNames[kind];
  return true;
}

bool WorkspaceKindOf(const CString& name, int& kind) {
  for (int k = 0; k < int(std::size(kKindNames)); ++k) {
    if (name.CompareNoCase(kKindNames[k]) != 0) continue;
    kind = k;
    return true;
  }
  // Without a match, kind keeps the caller's value.
  return false;
}

}  // namespace plandb
