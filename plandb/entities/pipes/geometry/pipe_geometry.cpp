// Transforming a run, its extents, its object snap points and its intersections.
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/profile/profile_layout.h"
#include "plandb/helpers/drawn_extents.h"

namespace plandb {

// In profile only the anchor `sectpt` moves. In plan `dimDist` and `dimOffset` are lengths along
// and across a segment, so they must grow with it: scaling by 2 turns a distance of 10 into 20,
// while a plain move has scale 1 and leaves both alone.
Acad::ErrorStatus PipeRun::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (inProfile()) {
    m_.fields.sectpt.transformBy(xform);  // the profile moves, the wells stay
    return Acad::eOk;
  }
  const double scale = xform.scale();
  for (Well& w : m_.wells) {
    w.position.transformBy(xform);
    w.dimDist *= scale;
    w.dimOffset *= scale;
  }
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Starts from an empty box, so bounds the caller left in `extents` cannot widen the result.
  extents = AcDbExtents();
  for (const Well& w : m_.wells) {
    const AcGePoint3d& p = w.position;
    extents.addPoint(p);
    extents.addPoint(AcGePoint3d(p.x, p.y, p.z - w.inInvert));
    extents.addPoint(AcGePoint3d(p.x, p.y, p.z - w.outInvert));
  }
  // A run without wells returns the empty box and skips the drawing pass.
  if (m_.wells.empty()) return Acad::eOk;
  // Well symbols, numbers, labels and a profile stand beyond the wells: views and picks take
  // them too.
  addDrawnExtents(database(), extents, [this](AcGiWorldDraw* draw) {
    // The drawing routine needs an array argument; this one is dropped after the call, since only
    // the drawn bounds matter here.
    AcDbVoidPtrArray none;
    M_DrawPxaEnt(draw, none);
  });
  return Acad::eOk;
}

AcDbExtents PipeRun::profileExtents() const {
  assertReadEnabled();
  if (m_.wells.empty()) return AcDbExtents();
  const pipes::ProfileBox box =
      pipes::profileBox(pipes::profileRange(pipes::sectionLists(m_.wells)));
  // Only x and y of the anchor shift the box; its z is dropped, just as the profile grips are
  // placed at z 0.
  const AcGeVector3d origin(m_.fields.sectpt.x, m_.fields.sectpt.y, 0);
  return AcDbExtents(box.lo + origin, box.hi + origin);
}

Acad::ErrorStatus PipeRun::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                             const AcGePoint3d&, const AcGePoint3d&,
                                             const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray&) const {
  assertReadEnabled();
  // Other snap modes succeed and append nothing, so the caller sees no error.
  if (mode != AcDb::kOsModeEnd && mode != AcDb::kOsModeNode && mode != AcDb::kOsModeIns)
    return Acad::eOk;
  if (inProfile()) {
    M_getInterPoints(snapPoints);
    return Acad::eOk;
  }
  for (const Well& w : m_.wells) snapPoints.append(w.position);
  return Acad::eOk;
}

// Hands `ask` one temporary line per pair of neighbouring wells, from upstream to downstream. The
// line dies after each turn, so `ask` must not keep its address. With fewer than two wells `ask`
// is not called.
template <class Ask>
void PipeRun::intersectSegments(Ask ask) const {
  for (std::size_t i = 1; i < m_.wells.size(); ++i) {
    AcDbLine segment(m_.wells[i - 1].position, m_.wells[i].position);
    ask(segment);
  }
}

Acad::ErrorStatus PipeRun::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                            std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  // Checked before the mode, so a null entity is an error in profile too.
  if (!other) return Acad::eNullEntityPointer;
  if (inProfile()) return Acad::eOk;
  intersectSegments([&](const AcDbLine& segment) {
    // The other entity does the work with the segment as its argument, hence its marker goes
    // first. `points` is not cleared between segments, so the crossings of the whole run gather in
    // it.
    other->intersectWith(&segment, type, points, otherGsMarker, thisGsMarker);
  });
  return Acad::eOk;
}

Acad::ErrorStatus PipeRun::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                            std::intptr_t thisGsMarker,
                                            std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  // A profile offers no intersections: the call succeeds and leaves `points` as it was.
  if (inProfile()) return Acad::eOk;
  intersectSegments([&](const AcDbLine& segment) {
    other->intersectWith(&segment, type, projPlane, points, otherGsMarker, thisGsMarker);
  });
  return Acad::eOk;
}

}  // namespace plandb
