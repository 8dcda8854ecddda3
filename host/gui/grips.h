// Grips of the selected entities: where they are, and moving one as a drag of it does.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"

struct PxaGrip {
  AcDbObjectId entity;
  int index;  // in the entity's own grip list
  AcGePoint3d point;
  void* appData = nullptr;  // the entity's own data of the grip, handed back by a move
};

// The grips of the entities, in their order, as their grip data tell them.
std::vector<PxaGrip> pxaGripsOf(const std::vector<AcDbObjectId>& entities);
// Moves the grip by the offset (moveGripPointsAt with the grip's data); false when the entity
// does not open for write or refuses.
bool pxaMoveGrip(const PxaGrip& grip, const AcGeVector3d& offset);
