/*
 * Turns host picks and selections into object ids, and opens such ids briefly to highlight or
 * erase their entities. Both asking functions pass the host's result code through, so callers must
 * test for RTNORM before using the output.
 */
#include "text/common/entity_picks.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"

namespace text {

int pickEntity(const wchar_t* prompt, AcDbObjectId& id) {
  ads_name picked;
  ads_point pick;
  const int rc = acedEntSel(prompt, picked, pick);
  // On any other result id keeps the value the caller gave it.
  if (rc == RTNORM) id = idOfName(picked);
  return rc;
}

int selectIds(const wchar_t* prompt, const resbuf* filter, AcDbObjectIdArray& ids) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter, selection.name());
  if (rc != RTNORM) return rc;
  // Members are added behind whatever ids already holds; the array is not cleared first.
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name()))
    for (const PxaSelectedEntity& member : *members) ids.append(member.id);
  return rc;
}

AcDbObjectId idOfName(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

void setHighlighted(AcDbObjectId id, bool on) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return;
  if (on)
    entity->highlight();
  else
    entity->unhighlight();
}

void eraseEntities(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

}  // namespace text
