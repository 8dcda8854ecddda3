/*
 * Takes one PXA_LAND pick through a filtered selection and turns its first entity name into an
 * object id; callers should use id only when 1 is returned.
 */
#include "rgix/indexes/land_pick.h"

#include "host/ed/ssget.h"
#include "host/rx/print.h"

namespace rgix {

int pickOneLand(AcDbObjectId& id) {
  const wchar_t* prompts[2] = {L"\n选择地块对象:", L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"PXA_LAND", RTNONE));
  SelectionSetGuard selection;
  ads_name entity;
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM ||
      acedSSName(selection.name(), 0, entity) != RTNORM ||
      acdbGetObjectId(id, entity) != Acad::eOk) {
    acutPrintf(L"\n选定的对象不是地块对象(PXA_LAND)!");
    return 0;
  }
  return 1;
}

}  // namespace rgix
