/*
 * Lets the planner pick pipes on screen and returns the object ids of those of the wanted kinds.
 * Each public function supplies its prompt and entity names to one shared helper.
 */
#include "pipeline/selection/pipe_selection.h"

#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"

namespace pipeline {
namespace {

int selectOf(int single, const wchar_t* prompt, const wchar_t* types, AcDbObjectIdArray& ids) {
  // The names are matched against the entity type; a comma-separated list accepts any of its
  // names.
  ResbufChain filter(acutBuildList(RTDXF0, types, 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {prompt, L""};
  // The $ option shows the given prompts, and S, used only when single is exactly 1, ends after
  // one pick. A cancelled or empty selection returns 0 without reading any ids.
  if (acedSSGet(single == 1 ? L":$:S" : L":$", prompts, nullptr, filter.get(), selection.name()) !=
      RTNORM)
    return 0;
  return M_GetObjectIdsBySname(selection.name(), ids);
}

}  // namespace

int M_SelectDrains(int single, AcDbObjectIdArray& ids) {
  return selectOf(single, kSelectDrains, L"PXAXGDRAIN", ids);
}
int M_SelectRains(int single, AcDbObjectIdArray& ids) {
  return selectOf(single, kSelectRains, L"PXAXGRAIN", ids);
}
int M_SelectSewages(int single, AcDbObjectIdArray& ids) {
  return selectOf(single, kSelectSewages, L"PXAXGSEWAGE", ids);
}
int M_SelectSupwts(int single, AcDbObjectIdArray& ids) {
  return selectOf(single, kSelectSupwts, L"PXAXGSUPWT", ids);
}
int M_SelectPipes(int single, AcDbObjectIdArray& ids) {
  return selectOf(single, kSelectPipes,
                  L"PXAXGSUPWT,PXAXGRAIN,PXAXGSEWAGE,PXAXGDRAIN,PXAXGPOWER,PXAXGTELEC", ids);
}
int M_SelectPowers(AcDbObjectIdArray& ids) {
  return selectOf(0, kSelectPowers, L"PXAXGPOWER", ids);
}
int M_SelectTelecs(AcDbObjectIdArray& ids) {
  return selectOf(0, kSelectTelecs, L"PXAXGTELEC", ids);
}

}  // namespace pipeline
