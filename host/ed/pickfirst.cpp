/*
 * Converts between the pickfirst selection set and a plain list of entity ids.
 */
#include "host/ed/pickfirst.h"

#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"

std::vector<AcDbObjectId> pxaPickfirstIds() {
  resbuf* set = nullptr;
  std::vector<AcDbObjectId> ids;
  if (acedSSGetFirst(nullptr, &set) != RTNORM || !set) return ids;
  ResbufChain chain(set);
  for (AcDbObjectId id : pxaSelectionSetIds(set->resval.rlname))
    if (!id.isErased()) ids.push_back(id);
  // The ids are copied out by now, so the set can be released.
  acedSSFree(set->resval.rlname);
  return ids;
}

void pxaSetPickfirst(const std::vector<AcDbObjectId>& ids) {
  std::vector<PxaSelectedEntity> entities;
  for (AcDbObjectId id : ids) entities.push_back({id, 1});
  SelectionSetGuard set;
  // An empty list and a set that cannot be made both clear the pickfirst selection.
  if (entities.empty() || pxaMakeSelectionSet(entities, set.name()) != RTNORM) {
    acedSSSetFirst(nullptr, nullptr);
    return;
  }
  acedSSSetFirst(set.name(), nullptr);
}
