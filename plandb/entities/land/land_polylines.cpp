// The parcel's outlines as temporary lightweight polylines, and what rests on them: snapping,
// intersections, the label points and the measured index block.
#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using plandb::land::closedPolyline;

// The polylines of the outline and then of each hole, owned for one call.
std::vector<std::unique_ptr<AcDbEntity>> outlineAndHoles(const AcdbPxaLand& land) {
  std::vector<std::unique_ptr<AcDbEntity>> plines;
  if (AcDbPolyline* outline = land.M_GetOutPline()) plines.emplace_back(outline);
  AcDbVoidPtrArray holes;
  land.M_GetInnerPlines(holes);
  for (void* hole : holes) plines.emplace_back(static_cast<AcDbEntity*>(hole));
  return plines;
}

}  // namespace

AcDbPolyline* AcdbPxaLand::M_GetOutPline() const {
  assertReadEnabled();
  return closedPolyline(m_outpts, m_outbulges, 2);
}

AcDbPolyline* AcdbPxaLand::getOutPline() const { return M_GetOutPline(); }

AcDbPolyline* AcdbPxaLand::M_GetZareaPline() const {
  assertReadEnabled();
  return closedPolyline(m_zareapts, m_zareabulges, 3);
}

// One polyline per hole group: a count k, then k indices into the pooled hole vertices.
int AcdbPxaLand::M_GetInnerPlines(AcDbVoidPtrArray& plines) const {
  assertReadEnabled();
  if (m_inpts.length() < 2 || m_innums.length() < 2 || m_inbulges.length() != m_inpts.length())
    return 0;
  int made = 0;
  for (int at = 0; at < m_innums.length();) {
    const int count = m_innums[at++];
    if (count < 0 || at + count > m_innums.length()) break;
    auto* pline = new AcDbPolyline(count);
    for (int j = 0; j < count; ++j) {
      const int index = m_innums[at + j];
      if (index < 0 || index >= m_inpts.length()) continue;
      pline->addVertexAt(pline->numVerts(), m_inpts[index], m_inbulges[index]);
    }
    at += count;
    if (pline->numVerts() < 2) {  // indices outside the hole vertices leave no outline
      delete pline;
      continue;
    }
    pline->setClosed(true);
    plines.append(pline);
    ++made;
  }
  return made > 0 ? 1 : 0;
}

Acad::ErrorStatus AcdbPxaLand::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  for (const auto& pline : outlineAndHoles(*this))
    pline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                          geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                AcGePoint3dArray& points,
                                                std::intptr_t thisGsMarker,
                                                std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (const auto& pline : outlineAndHoles(*this))
    pline->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                const AcGePlane& projPlane,
                                                AcGePoint3dArray& points,
                                                std::intptr_t thisGsMarker,
                                                std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (const auto& pline : outlineAndHoles(*this))
    pline->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

// The index block's drawn extents: the box of the lightweight polylines in its definition.
Acad::ErrorStatus AcdbPxaLand::M_UpdateMinMaxPt() {
  Opened<AcDbBlockTableRecord> block(m_rgixBlockId, AcDb::kForRead);
  if (!block) return Acad::eOk;
  AcDbExtents box;
  bool measured = false;
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbPolyline> pline(id, AcDb::kForRead);
    AcDbExtents extents;
    if (!pline || pline->getGeomExtents(extents) != Acad::eOk) continue;
    box.addExt(extents);
    measured = true;
  }
  if (!measured) return Acad::eOk;
  assertWriteEnabled();
  m_rgixminpt = AcGePoint3d(box.minPoint().x, box.minPoint().y, 0);
  m_rgixmaxpt = AcGePoint3d(box.maxPoint().x, box.maxPoint().y, 0);
  return Acad::eOk;
}

// The midpoint of the chord that the line through `centre` at `angle` cuts from the outline,
// and its distance to the outline.
int AcdbPxaLand::M_GetCenPoint(AcDbPolyline* outline, const AcGePoint3d& centre, double angle,
                               AcGePoint3d& middle, double& clearance) const {
  if (!outline) return 0;
  const AcGePoint3d from(centre.x, centre.y, 0);
  AcGePoint3d to;
  M_Polar(from, angle, 100.0, to);
  AcDbLine chord(from, to);
  AcGePoint3dArray cuts;
  if (!M_IntersectWith(&chord, outline, AcDb::kExtendThis, cuts) || cuts.length() != 2) return 0;
  const AcGePoint3d m((cuts[0].x + cuts[1].x) / 2, (cuts[0].y + cuts[1].y) / 2, 0);
  AcGePoint3d nearest;
  if (outline->getClosestPointTo(m, nearest, false) != Acad::eOk) return 0;
  middle = m;
  clearance = m.distanceTo(nearest);
  return 1;
}

// The label points: the base point where a chord through the outline's centre has the widest
// clearance, the utility points on it, the name above and the sharing text below.
int AcdbPxaLand::M_CalBasePt() {
  std::unique_ptr<AcDbPolyline> outline(M_GetOutPline());
  AcGePoint2dArray samples;
  if (!outline || !M_GetArcPlineVertex(outline.get(), 1.0, samples)) return 0;
  assertWriteEnabled();
  double sumX = 0, sumY = 0;
  for (const AcGePoint2d& p : samples) {
    sumX += p.x;
    sumY += p.y;
  }
  m_basept.x = sumX / samples.length();
  m_basept.y = sumY / samples.length();
  const AcGePoint3d centre = m_basept;
  double best = 0;
  for (int i = 0; i < 36; ++i) {
    AcGePoint3d middle;
    double clearance = 0;
    if (!M_GetCenPoint(outline.get(), centre, M_PI * i / 18, middle, clearance)) continue;
    if (M_PtInPolygon(AcGePoint2d(middle.x, middle.y), samples) < 0) continue;
    if (best == 0 || clearance > best) {
      m_basept = AcGePoint3d(middle.x, middle.y, 0);
      best = clearance;
    }
  }
  m_rgixpt = m_waterpt = m_powerpt = m_telecpt = m_gasfirept = m_basept;
  const double blockHeight = std::fabs(m_rgixmaxpt.y - m_rgixminpt.y) * m_blockScale;
  const AcGeVector3d up(0, m_textHeight * 2.5 + blockHeight * 0.5, 0);
  m_namept = m_basept + up;
  m_sharept = m_basept - up;
  return 1;
}
