// Selections of the sheet tools at the host's own prompt.
#include "rgix/sheets/sheet_tools/tool_selection.h"

#include "host/ed/ssget.h"

namespace rgix {

namespace {

int select(const wchar_t* mode, resbuf* filter, AcDbObjectIdArray& ids) {
  SelectionSetGuard set;
  const int status = acedSSGet(mode, nullptr, nullptr, filter, set.name());
  acutRelRb(filter);
  if (status != RTNORM) return status;
  ids = pxaSelectionSetIds(set.name());
  return ids.isEmpty() ? RTERROR : RTNORM;
}

}  // namespace

int selectObjects(resbuf* filter, AcDbObjectIdArray& ids) { return select(nullptr, filter, ids); }

int selectOneObject(resbuf* filter, AcDbObjectIdArray& ids) { return select(L":S", filter, ids); }

}  // namespace rgix
