/*
 * Lists the grips of entities from the grip data each one reports, and moves a grip by handing its
 * appData back to its entity.
 */
#include "host/gui/grips.h"

#include <memory>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/undo.h"

std::vector<PxaGrip> pxaGripsOf(const std::vector<AcDbObjectId>& entities) {
  std::vector<PxaGrip> grips;
  for (AcDbObjectId id : entities) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    AcDbGripDataPtrArray data;
    const Acad::ErrorStatus es = entity->getGripPoints(data, 0, 0, AcGeVector3d::kZAxis, 0);
    // Owned before the error check, so the early continue frees them too.
    std::vector<std::unique_ptr<AcDbGripData>> owned(data.begin(), data.end());
    if (es != Acad::eOk) continue;
    for (int i = 0; i < data.length(); ++i)
      grips.push_back({id, i, data[i]->gripPoint(), data[i]->appData()});
  }
  return grips;
}

bool pxaMoveGrip(const PxaGrip& grip, const AcGeVector3d& offset) {
  // Declared before the entity and so destroyed after it, which keeps the whole move inside the
  // step.
  PxaUndoStep step(L"GRIP_STRETCH");  // one step of the undo history, as a command is
  Opened<AcDbEntity> entity(grip.entity, AcDb::kForWrite);
  if (!entity) return false;
  AcDbVoidPtrArray appData;
  appData.append(grip.appData);
  return entity->moveGripPointsAt(appData, offset, 0) == Acad::eOk;
}
