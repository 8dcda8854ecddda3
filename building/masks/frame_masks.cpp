// Masks of a drawing frame's band: two wipeouts between the outer and the inner rectangle, and
// the frame's entities re-created above them.
#include <memory>

#include "building/masks/masks.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/entity_creation.h"

namespace building {
namespace {

// The vertices of the first two polylines of exactly four vertices among the ids.
bool twoRectangles(const AcDbObjectIdArray& ids, AcGePoint2dArray& a, AcGePoint2dArray& b) {
  AcGePoint2dArray* next = &a;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    if (!polyline || polyline->numVerts() != 4) continue;
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint2d p;
      polyline->getPointAt(i, p);
      next->append(p);
    }
    if (next == &b) return true;
    next = &b;
  }
  return false;
}

bool makeHalf(std::initializer_list<AcGePoint2d> corners, const CString& layer,
              AcDbObjectIdArray& made) {
  AcGePoint2dArray outline;
  for (const AcGePoint2d& p : corners) outline.append(p);
  AcDbObjectId id;
  if (!MakeWipeout(outline, layer, id)) return false;
  made.append(id);
  return true;
}

// A block reference (that class itself) whose block has attribute definitions stays in place.
bool staysInPlace(const AcDbEntity* entity) {
  if (!rxEqualNoCase(entity->isA()->name(), L"AcDbBlockReference")) return false;
  Opened<AcDbBlockTableRecord> block(
      static_cast<const AcDbBlockReference*>(entity)->blockTableRecord(), AcDb::kForRead);
  return block && block->hasAttributeDefinitions();
}

}  // namespace

int FrameMaskWipeouts(const AcDbObjectIdArray& selected, const CString& layer,
                      AcDbObjectIdArray& made) {
  AcGePoint2dArray a, b;
  if (!twoRectangles(selected, a, b)) return 0;
  const double xc = (b[0].x + b[1].x) / 2;
  const AcGePoint2d p1(xc, a[0].y), p2(xc, b[0].y), p3(xc, b[3].y), p4(xc, a[3].y);
  if (!makeHalf({p1, p2, b[0], b[3], p3, p4, a[3], a[0], p1}, layer, made)) return 0;
  return makeHalf({p1, p2, b[1], b[2], p3, p4, a[2], a[1], p1}, layer, made) ? 1 : 0;
}

int BringEntitiesToFront(const AcDbObjectIdArray& ids, AcDbObjectIdArray& made) {
  int brought = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity || staysInPlace(entity.get())) continue;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
    AcDbObjectId copyId;
    if (!copy || !M_Append(copy.get(), copyId)) continue;
    made.append(copyId);
    entity->erase();
    copy.release()->close();
    brought = 1;
  }
  return brought;
}

}  // namespace building
