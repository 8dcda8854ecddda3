/*
 * Lets the user select terrain models on screen, with a filter that admits only PXAXGDIXIN
 * entities, and converts the selection set to object ids.
 */
#include "text/terrain/common/terrain_pickers.h"

#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/sel_set.h"

namespace text {
namespace {

// The ":$" mode makes the selection use the given prompts, and ":S" limits it to one pick. A
// cancelled selection returns 0.
int pick(const wchar_t* mode, AcDbObjectIdArray& ids) {
  const ResbufChain filter(acutBuildList(RTDXF0, L"PXAXGDIXIN", 0));
  const wchar_t* prompts[2] = {kSelectTerrainModels, L""};
  CSelSet selection;
  if (selection.Select(mode, prompts, nullptr, filter.get()) != RTNORM) return 0;
  M_GetObjectIdsBySname(selection.name(), ids);
  return ids.isEmpty() ? 0 : 1;
}

}  // namespace

int PickTerrainEntities(AcDbObjectIdArray& ids) { return pick(L":$", ids); }

int PickTerrainEntity(AcDbObjectIdArray& ids) { return pick(L":$:S", ids); }

}  // namespace text
