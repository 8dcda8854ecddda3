/*
 * Runs every selection through one filtered acedSSGet call; the public functions differ in mode,
 * prompt, points and entity type. Buildings and site-plan buildings are first sought in the
 * pre-selected set, and the planner is asked when that yields nothing. Ids go into the caller's
 * array, and a result of 0 means that nothing was selected.
 */
#include "building/common/building_selection.h"

#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"

namespace building {

namespace {

// The ids of a selection made with the mode, prompt and entity type; 1 when any was appended.
int selectOf(const wchar_t* mode, const wchar_t* prompt, const void* points, const wchar_t* type,
             AcDbObjectIdArray& ids) {
  ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {prompt, L""};
  // The ":$" modes expect a pair of strings here, for adding and for removing; without a prompt
  // the argument is the polygon, or null for mode "I".
  const void* first = prompt ? static_cast<const void*>(prompts) : points;
  if (acedSSGet(mode, first, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  return M_GetObjectIdsBySname(selection.name(), ids);
}

int preselectedOrPicked(const wchar_t* prompt, const wchar_t* type, AcDbObjectIdArray& ids) {
  if (selectOf(L"I", nullptr, nullptr, type, ids)) return 1;
  return selectOf(L":$", prompt, nullptr, type, ids);
}

}  // namespace

int SelectBuildings(AcDbObjectIdArray& ids) {
  return preselectedOrPicked(kSelectBuildings, L"PXA_BUILDING", ids);
}

int SelectSiteBuildings(AcDbObjectIdArray& ids) {
  return preselectedOrPicked(kSelectSiteBuildings, L"PXAXGBUILD", ids);
}

int SelectBlockReferences(AcDbObjectIdArray& ids) {
  return selectOf(L":$", kSelectBlocks, nullptr, L"INSERT", ids);
}

int SelectOneBuilding(AcDbObjectId& id) {
  AcDbObjectIdArray ids;
  // The array is local and starts empty, so its length counts this pick alone, and id stays
  // untouched on failure.
  if (!selectOf(L":$:S", kSelectBuildings, nullptr, L"PXA_BUILDING", ids) || ids.length() != 1)
    return 0;
  id = ids[0];
  return 1;
}

int SelectBuildingsInPolygon(const resbuf* polygon, AcDbObjectIdArray& ids) {
  return selectOf(L"WP", nullptr, polygon, L"PXA_BUILDING", ids);
}

}  // namespace building
