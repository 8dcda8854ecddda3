// What the drawing and editing commands share: adding new entities, asking for the objects.
#pragma once

#include "host/db/entity.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"

class AcDbBlockTableRecord;

inline AcGePoint3d pxaToPoint(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }
inline void pxaFromPoint(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// Adds a new entity to the current space with the current properties and closes it (or, with
// keepOpen, leaves it open for write). When that fails, deletes it, says so and fails the
// command: the null id.
AcDbObjectId pxaAppendToCurrentSpace(AcDbEntity* entity, bool keepOpen = false);
// Adds a new entity to a block (already open for write) and closes it; on failure as above.
AcDbObjectId pxaAppendToBlock(AcDbBlockTableRecord* block, AcDbEntity* entity);
// The same with the block opened for write here.
AcDbObjectId pxaAppendToBlock(AcDbObjectId block, AcDbEntity* entity);

// The objects a command works on: the pickfirst set, else asked with "Select objects:".
// false when nothing was selected or the prompt was cancelled.
bool pxaSelectForCommand(SelectionSetGuard& ss, AcDbObjectIdArray& ids);
