/*
 * Finds the object snap for a cursor position. It gathers the current space's entities in a square
 * window around the cursor, asks each for its points in the modes turned on, then intersects pairs
 * of them. All points go to one Best, which keeps the winner; the entities stay open for reading
 * until the search ends.
 */
#include "host/gui/snap.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ge/matrix3d.h"

namespace {

struct ModeRow {
  int bit;
  AcDb::OsnapMode mode;
};
// Modes that a single entity can answer; intersections need two and are handled in
// offerIntersections().
constexpr ModeRow kModes[] = {
    {kSnapEnd, AcDb::kOsModeEnd},   {kSnapMid, AcDb::kOsModeMid},   {kSnapCen, AcDb::kOsModeCen},
    {kSnapNode, AcDb::kOsModeNode}, {kSnapQuad, AcDb::kOsModeQuad}, {kSnapIns, AcDb::kOsModeIns},
    {kSnapPerp, AcDb::kOsModePerp}, {kSnapNear, AcDb::kOsModeNear},
};
// Entities looked at for intersections, nearest first would be finer; a few keep it quick.
constexpr int kMostForIntersections = 16;

struct Best {
  PxaSnap snap;
  double distance = 0;
  void offer(int mode, const AcGePoint3d& p, const AcGePoint3d& cursor, double aperture) {
    const double d = p.distanceTo(cursor);
    // The window is square but the aperture is a radius: with an aperture of 10, a point 8 across
    // and 8 up is about 11.3 away and drops out.
    if (d > aperture) return;
    const bool nearest = mode == kSnapNear, bestNearest = snap.mode == kSnapNear;
    // Any other mode beats a nearest point whatever the distance: an end point at 4 replaces a
    // nearest point at 1, and not the reverse. Within the same group the smaller distance wins,
    // and on a tie the first offered stays.
    const bool better =
        snap.mode == 0 || (bestNearest && !nearest) || (nearest == bestNearest && d < distance);
    if (!better) return;
    snap = {mode, p};
    distance = d;
  }
};

using OpenedEntities = std::vector<std::unique_ptr<Opened<AcDbEntity>>>;

void offerIntersections(const OpenedEntities& entities, const AcGePoint3d& cursor, double aperture,
                        Best& best) {
  const int n = std::min<int>(static_cast<int>(entities.size()), kMostForIntersections);
  // Starting j after i takes each pair once and no entity with itself; 16 entities make 120 pairs.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      AcGePoint3dArray points;
      if ((*entities[i])->intersectWith(entities[j]->get(), AcDb::kOnBothOperands, points) !=
          Acad::eOk)
        continue;
      for (const AcGePoint3d& p : points) best.offer(kSnapInt, p, cursor, aperture);
    }
}

}  // namespace

PxaSnap pxaFindSnap(AcDbDatabase* database, const AcGePoint3d& cursor, double aperture, int osmode,
                    const AcGePoint3d& lastPoint) {
  if (!database || osmode == 0 || (osmode & kSnapOff)) return {};
  // The inner block closes the space's record before the entities are opened.
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (!space) return {};
    space->entitiesInWindow({cursor.x - aperture, cursor.y - aperture},
                            {cursor.x + aperture, cursor.y + aperture}, ids);
  }
  OpenedEntities entities;
  for (AcDbObjectId id : ids) {
    auto entity = std::make_unique<Opened<AcDbEntity>>(id, AcDb::kForRead);
    // An id that does not open as an entity is skipped.
    if (*entity) entities.push_back(std::move(entity));
  }
  Best best;
  for (const auto& entity : entities)
    for (const ModeRow& row : kModes) {
      if (!(osmode & row.bit)) continue;
      AcGePoint3dArray points;
      AcDbIntArray geomIds;
      if ((*entity)->getOsnapPoints(row.mode, 0, cursor, lastPoint, AcGeMatrix3d::kIdentity, points,
                                    geomIds) != Acad::eOk)
        continue;
      for (const AcGePoint3d& p : points) best.offer(row.bit, p, cursor, aperture);
    }
  // Offered last, so an end point at the same distance as an intersection is kept.
  if (osmode & kSnapInt) offerIntersections(entities, cursor, aperture, best);
  return best.snap;
}
