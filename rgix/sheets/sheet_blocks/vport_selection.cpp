/*
 * Selects PXAVPORT entities through one shared type filter, either across the whole drawing at
 * once or by the user's picks, and turns each named selection set into object ids before its guard
 * goes out of scope.
 */
#include "rgix/sheets/sheet_blocks/vport_selection.h"

#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"

namespace rgix {
namespace {

ResbufChain pxaVportFilter() { return ResbufChain(acutBuildList(RTDXF0, L"PXAVPORT", 0)); }

}  // namespace

AcDbObjectIdArray allPxaVports() {
  AcDbObjectIdArray ids;
  ResbufChain filter = pxaVportFilter();
  SelectionSetGuard ss;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), ss.name()) == RTNORM)
    M_GetObjectIdsBySname(ss.name(), ids);
  return ids;
}

int pickPxaVports(bool single, AcDbObjectIdArray& ids) {
  const wchar_t* prompts[2] = {kPickSheetBlocks, nullptr};
  ResbufChain filter = pxaVportFilter();
  SelectionSetGuard ss;
  const int rc = acedSSGet(single ? L":$:S" : L":$", prompts, nullptr, filter.get(), ss.name());
  if (rc != RTNORM) return rc;
  M_GetObjectIdsBySname(ss.name(), ids);
  // A selection that yields no ids becomes RTERROR, so RTNORM promises the caller a non-empty
  // array.
  return ids.isEmpty() ? RTERROR : RTNORM;
}

}  // namespace rgix
