// Selections of the sheet tools at the host's own prompt.
#include "rgix/sheets/tools/tool_selection.h"

#include "host/ed/ssget.h"

namespace rgix {

int selectObjects(resbuf* filter, AcDbObjectIdArray& ids) {
  SelectionSetGuard set;
  const int status = acedSSGet(nullptr, nullptr, nullptr, filter, set.name());
  acutRelRb(filter);
  if (status != RTNORM) return status;
  ids = pxaSelectionSetIds(set.name());
  return ids.isEmpty() ? RTERROR : RTNORM;
}

}  // namespace rgix
