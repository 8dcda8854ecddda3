#include "host/gui/grips.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/undo.h"

std::vector<PxaGrip> pxaGripsOf(const std::vector<AcDbObjectId>& entities) {
  std::vector<PxaGrip> grips;
  for (AcDbObjectId id : entities) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    AcGePoint3dArray points;
    AcDbIntArray snapModes, geomIds;
    if (entity->getGripPoints(points, snapModes, geomIds) != Acad::eOk) continue;
    for (int i = 0; i < points.length(); ++i) grips.push_back({id, i, points[i]});
  }
  return grips;
}

bool pxaMoveGrip(const PxaGrip& grip, const AcGeVector3d& offset) {
  PxaUndoStep step(L"GRIP_STRETCH");  // one step of the undo history, as a command is
  Opened<AcDbEntity> entity(grip.entity, AcDb::kForWrite);
  if (!entity) return false;
  AcDbIntArray indices;
  indices.append(grip.index);
  return entity->moveGripPointsAt(indices, offset) == Acad::eOk;
}
