/*
 * Cuts a selection along a closed boundary and gathers copies of what belongs inside. A rectangle
 * or a picked polyline is first reduced to the same kind of point ring, from which a temporary
 * closed polyline is built for the geometry tests. Each selected entity is then either broken at
 * its crossings, with the inside pieces added to the drawing, or set aside for a single deep clone
 * after the scan. The sources are only read, so the caller receives new entities and decides what
 * becomes of them.
 */
#include "object/tools/cut_out/clipping.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/db/idmapping.h"
#include "host/db/opened.h"
#include "host/ed/usrbrk.h"
#include "host/ed/statusbar.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"

namespace object {
namespace {

// Takes the meter away on every exit.
class Meter {
 public:
  explicit Meter(int count) { acedSetStatusBarProgressMeter(L"正在处理", 0, count); }
  ~Meter() { acedRestoreStatusBar(); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
};

// What the boundary makes of one selected entity: its inside pieces added to the current space
// (their ids appended), or true when it is to be copied whole.
bool clipOne(AcDbObjectId id, const AcDbPolyline& boundary, AcDbObjectIdArray& pieces) {
  // False means "do not copy whole", which covers both an entity that cannot be opened and a curve
  // whose pieces were handled here.
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return false;
  const AcDbCurve* curve = AcDbCurve::cast(entity.get());
  AcGePoint3dArray crossings;
  // No inside test is made for what goes this way, so the selection must already leave out
  // entities that lie outside the boundary.
  if (!curve || !M_IntersectWith(curve, &boundary, AcDb::kOnBothOperands, crossings) ||
      crossings.isEmpty())
    return true;
  AcDbVoidPtrArray broken;
  M_BreakCurByPts(curve, crossings, broken);
  entity.close();
  for (void* p : broken) {
    // Takes ownership at once, so a piece that is skipped below is deleted with the pointer.
    std::unique_ptr<AcDbCurve> piece(static_cast<AcDbCurve*>(p));
    // A piece runs from one crossing to the next, so its midpoint speaks for all of it, while its
    // ends lie on the boundary itself. A line from x = -50 to 150 across a square from 0 to 100
    // gives midpoints -25, 50 and 125, and the middle piece is kept.
    double end = 0, length = 0;
    AcGePoint3d middle;
    if (piece->getEndParam(end) != Acad::eOk || piece->getDistAtParam(end, length) != Acad::eOk ||
        piece->getPointAtDist(length / 2, middle) != Acad::eOk || !M_IsInPline(middle, &boundary))
      continue;
    AcDbObjectId made;
    if (M_Append(piece.get(), made)) {
      // Once appended, the piece belongs to the database: it must be closed and no longer deleted
      // by the pointer.
      piece.release()->close();
      pieces.append(made);
    }
  }
  return false;
}

// Deep clones of the entities into model space, in one call: the ids of the primary clones.
AcDbObjectIdArray copyWhole(const AcDbObjectIdArray& ids) {
  AcDbObjectIdArray clones;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || ids.isEmpty()) return clones;
  AcDbIdMapping map;
  db->deepCloneObjects(ids, db->modelSpaceId(), map);
  for (AcDbObjectId id : ids) {
    // The map can also hold objects cloned along with the selected ones, so it is queried by
    // source id and only primary clones are taken.
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (map.compute(pair) && pair.isCloned() && pair.isPrimary() && !pair.value().isNull())
      clones.append(pair.value());
  }
  return clones;
}

}  // namespace

// The corners are not sorted: picking the upper right one first makes lower the larger point.
BoundaryRing rectangleRing(const AcGePoint3d& a, const AcGePoint3d& b) {
  BoundaryRing ring;
  ring.points = {a, AcGePoint3d(a.x, b.y, 0), b, AcGePoint3d(b.x, a.y, 0), a};
  ring.lower = a;
  ring.upper = b;
  return ring;
}

BoundaryRing polylineRing(const AcDbPolyline& polyline) {
  BoundaryRing ring;
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d vertex;
    polyline.getPointAt(i, vertex);
    ring.points.push_back(vertex);
  }
  if (!ring.points.empty()) ring.points.push_back(ring.points.front());
  AcDbExtents extents;
  if (polyline.getGeomExtents(extents) == Acad::eOk) {
    ring.lower = extents.minPoint();
    ring.upper = extents.maxPoint();
  }
  return ring;
}

std::unique_ptr<AcDbPolyline> ringPolyline(const BoundaryRing& ring, bool closed) {
  auto polyline = std::make_unique<AcDbPolyline>();
  for (const AcGePoint3d& point : ring.points)
    polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(point.x, point.y), 0, 0, 0);
  polyline->setElevation(0);
  polyline->setClosed(closed);
  return polyline;
}

// Integer division: 399 entities give 1, raised to 2, and 600 give 3. The minimum also keeps the
// step from being 0 as a divisor in the scan.
int meterStep(int count) { return std::max(2, count / 200); }

AcDbObjectIdArray clipToRing(const BoundaryRing& ring, const AcDbObjectIdArray& selected) {
  const std::unique_ptr<AcDbPolyline> boundary = ringPolyline(ring, true);
  AcDbObjectIdArray result, whole;
  const int count = selected.length();
  const int step = meterStep(count);
  {
    // Lives in its own block so that the status bar is restored before the deep clone starts.
    Meter meter(count);
    for (int i = 0; i < count; ++i) {
      if (i % step == 0) {
        acedSetStatusBarProgressMeterPos(i);
        // Leaves the loop only, so entities already set aside are still cloned below.
        if (acedUsrBrk()) break;
      }
      if (clipOne(selected[i], *boundary, result)) whole.append(selected[i]);
    }
  }
  result.append(copyWhole(whole));
  return result;
}

}  // namespace object
