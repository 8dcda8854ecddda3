// The sheet border's vertices, drawing, explode and geometric edits.
#include "plandb/entities/drafting/frame.h"

#include "host/db/extents.h"
#include "host/db/hatch.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_listing.h"
#include "plandb/entities/drafting/outline_entity.h"
#include "plandb/helpers/entity_parts.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaTukuan)

namespace {

constexpr Adesk::UInt16 kBandColour = 255;

// The target is emptied first, so a null source leaves it closed with no vertices. The width
// starts at 0 and stays there if the source gives no constant width.
void copyOutline(const AcDbPolyline* source, AcDbPolyline& target) {
  target.reset(false, 0);
  if (source) {
    plandb::drafting::copyVertices(*source, target);
    double width = 0;
    source->getConstantWidth(width);
    target.setConstantWidth(width);
  }
  target.setClosed(true);
}

// The vertices and bulges with the first vertex and its bulge repeated at the end.
void closedLoop(const AcDbPolyline& outline, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  const unsigned int n = outline.numVerts();
  // The loop runs n + 1 times and i % n wraps the last turn to vertex 0: four vertices give 0, 1,
  // 2, 3, 0. The test n > 0 keeps an empty outline from dividing by zero and adds nothing for it.
  for (unsigned int i = 0; i <= n && n > 0; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    outline.getPointAt(i % n, p);
    outline.getBulgeAt(i % n, bulge);
    points.append(p);
    bulges.append(bulge);
  }
}

// Bulges are gathered only because closedLoop yields them, and are dropped here. Points are
// appended, so a second call adds its outline after the first.
void appendWithFirstAgain(const AcDbPolyline& outline, AcGePoint3dArray& points) {
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  closedLoop(outline, loop, bulges);
  for (const AcGePoint2d& p : loop) points.append(AcGePoint3d(p.x, p.y, 0));
}

}  // namespace

AcdbPxaTukuan::AcdbPxaTukuan() = default;
AcdbPxaTukuan::~AcdbPxaTukuan() = default;

void AcdbPxaTukuan::setVertex(AcDbPolyline* outerSource, AcDbPolyline* innerSource) {
  assertWriteEnabled();
  copyOutline(outerSource, m_outer);
  copyOutline(innerSource, m_inner);
}

// The order of these points is a contract: grips and stretch points are handed out from this list,
// and subMoveGripPointsAt decodes their indices by it. Change both together.
Acad::ErrorStatus AcdbPxaTukuan::GetAllPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  appendWithFirstAgain(m_outer, points);
  appendWithFirstAgain(m_inner, points);
  return Acad::eOk;
}

const AcDbPolyline& AcdbPxaTukuan::outer() const {
  assertReadEnabled();
  return m_outer;
}

const AcDbPolyline& AcdbPxaTukuan::inner() const {
  assertReadEnabled();
  return m_inner;
}

// --- drawing and explode ---

bool AcdbPxaTukuan::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode) return true;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // Kept because the band is drawn in its own colour through the same traits. It is put back
  // before the frame lines are drawn.
  const std::uint16_t colour = traits.color();
  AcDbHatch band;
  band.setDatabaseDefaults();
  band.setPattern(AcDbHatch::kPreDefined, L"solid");
  for (const AcDbPolyline* outline : {&m_outer, &m_inner}) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    closedLoop(*outline, points, bulges);
    // The loop takes its points with the first one repeated to close it. An empty outline adds no
    // loop.
    if (!points.isEmpty()) band.appendLoop(AcDbHatch::kExternal, points, bulges);
  }
  // The fill is computed from the loops, so this has to follow the last appendLoop and precede the
  // drawing.
  band.evaluateHatch();
  band.setColorIndex(kBandColour);
  plandb::drawAsPart(mode, band, *this);
  traits.setColor(colour);
  m_outer.worldDraw(mode);
  m_inner.worldDraw(mode);
  return true;
}

// Gives clones of the two frame lines with this entity's properties, owned by whoever holds the
// array. The solid band is not among the results.
Acad::ErrorStatus AcdbPxaTukuan::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  for (const AcDbPolyline* outline : {&m_outer, &m_inner})
    if (auto* copy = AcDbPolyline::cast(outline->clone())) {
      copy->setPropertiesFrom(this);
      entities.append(copy);
    }
  return Acad::eOk;
}

// --- geometric edits: index i < n is outer vertex i, n + 1 + k inner vertex k; the repeated
// first vertices move nothing ---

Acad::ErrorStatus AcdbPxaTukuan::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  // Only the points are filled in; the snap mode and geometry id arrays stay as passed.
  return GetAllPoints(points);
}

Acad::ErrorStatus AcdbPxaTukuan::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  const int n = static_cast<int>(m_outer.numVerts()), m = static_cast<int>(m_inner.numVerts());
  // The outlines are flat, so the z part of the offset is dropped. Bulges are not changed by a
  // move.
  const AcGeVector2d shift(offset.x, offset.y);
  auto move = [&](AcDbPolyline& outline, int i) {
    AcGePoint2d p;
    outline.getPointAt(i, p);
    outline.setPointAt(i, p + shift);
  };
  // With four outer and four inner vertices, indices 0 to 3 move the outer ones, 4 is the repeated
  // outer point and is skipped, 5 to 8 move inner 0 to 3, as 5 - 4 - 1 = 0, and 9 is skipped
  // again. Indices outside the list are ignored.
  for (int index : indices) {
    if (index >= 0 && index < n) move(m_outer, index);
    if (index > n && index <= n + m) move(m_inner, index - n - 1);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTukuan::subGetStretchPoints(AcGePoint3dArray& points) const {
  return GetAllPoints(points);
}

// Stretch points come from the same list as the grips, so their indices can be passed on
// unchanged.
Acad::ErrorStatus AcdbPxaTukuan::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaTukuan::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = m_outer.transformBy(xform);
  // A matrix that the outer line refuses leaves the inner one untouched too, and the error goes to
  // the caller.
  if (es != Acad::eOk) return es;
  return m_inner.transformBy(xform);
}

Acad::ErrorStatus AcdbPxaTukuan::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Extents are only enlarged, never reset. An outline that is empty or cannot give its extents is
  // passed over, and the result is still eOk.
  for (const AcDbPolyline* outline : {&m_outer, &m_inner}) {
    AcDbExtents part;
    if (outline->numVerts() > 0 && outline->getGeomExtents(part) == Acad::eOk) extents.addExt(part);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTukuan::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Snap points come from the outer frame line alone, and its status is not passed on.
  m_outer.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                         geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTukuan::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points, std::intptr_t,
                                                  std::intptr_t) const {
  assertReadEnabled();
  if (!other) return Acad::eOk;
  // Both outlines add to the same array, so the caller gets the crossings of the outer line first
  // and then those of the inner. Without another entity the array stays unchanged.
  m_outer.intersectWith(other, type, points);
  m_inner.intersectWith(other, type, points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaTukuan::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points, std::intptr_t,
                                                  std::intptr_t) const {
  assertReadEnabled();
  if (!other) return Acad::eOk;
  // The same collection as in the other overload, with the projection plane handed on to each
  // outline.
  m_outer.intersectWith(other, type, projPlane, points);
  m_inner.intersectWith(other, type, projPlane, points);
  return Acad::eOk;
}

void AcdbPxaTukuan::listFields() const {
  plandb::drafting::listLine(L"类名", CString(L"AcdbPxaTukuan"));
}
