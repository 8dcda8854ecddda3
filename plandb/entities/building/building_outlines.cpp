// Outlines, detail lines and roof outlines: added normalised, copied out as closed rings.
#include "host/db/opened.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb {

namespace building {

// A bulge shapes the segment from its own vertex to the next, so the last one belongs to the
// closing segment and matters only when the polyline is closed.
std::unique_ptr<AcDbPolyline> newPolyline(const AcGePoint2dArray& points,
                                          const AcGeDoubleArray& bulges, bool closed) {
  auto pline = std::make_unique<AcDbPolyline>(static_cast<unsigned>(points.length()));
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), points[i], bulges[i]);
  pline->setClosed(closed);
  return pline;
}

// Builds a fresh polyline from the geometry alone: colour, layer, linetype and extended data do
// not come along, so a caller that needs them sets them afterwards, as pieceCopy and addPiece do.
std::unique_ptr<AcDbPolyline> copyOf(const AcDbPolyline& source) {
  auto copy = std::make_unique<AcDbPolyline>(source.numVerts());
  for (unsigned i = 0; i < source.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0, startWidth = 0, endWidth = 0;
    source.getPointAt(i, p);
    source.getBulgeAt(i, bulge);
    source.getWidthsAt(i, startWidth, endWidth);
    copy->addVertexAt(i, p, bulge, startWidth, endWidth);
  }
  double constant = 0;
  // The constant width is not available when the widths vary, and then the widths set per vertex
  // stand. It is set after the vertices are in, since it overwrites theirs.
  if (source.getConstantWidth(constant) == Acad::eOk) copy->setConstantWidth(constant);
  copy->setClosed(source.isClosed());
  copy->setNormal(source.normal());
  copy->setElevation(source.elevation());
  copy->setThickness(source.thickness());
  return copy;
}

}  // namespace building

using building::newPolyline;

// Returns a closed polyline running in the wanted direction, or nullptr when the lists differ in
// length or hold fewer than 2 points. The lists come by value because they are edited here. Other
// code relies on the direction: M_makeGreenLine offsets to one side only.
std::unique_ptr<AcDbPolyline> BuildingEntity::normalisedOutline(AcGePoint2dArray points,
                                                                AcGeDoubleArray bulges,
                                                                bool dropEnd,
                                                                bool clockwise) const {
  M_DelPLineRepeatPts(points, bulges);
  if (points.length() != bulges.length() || points.length() < 2) return nullptr;
  // A ring given with its first point repeated at the end loses the repeat, as the closed flag
  // already joins last to first.
  if (dropEnd && points.first().isEqualTo(points.last(), m_tol)) {
    points.removeLast();
    bulges.removeLast();
  }
  const int n = points.length();
  if ((M_PolyIsClockWise(points) != 0) == clockwise) return newPolyline(points, bulges, true);
  // Reversed: each segment runs backwards with its bulge negated, the closing one included.
  AcGePoint2dArray reversed;
  AcGeDoubleArray reversedBulges;
  // With 4 vertices the points become P3, P2, P1, P0 and the bulges -b2, -b1, -b0, -b3: the
  // segment from P3 to P2 was the one stored at P2, and the closing segment keeps the last place.
  for (int i = 0; i < n; ++i) {
    reversed.append(points[n - 1 - i]);
    reversedBulges.append(i < n - 1 ? -bulges[n - 2 - i] : -bulges[n - 1]);
  }
  return newPolyline(reversed, reversedBulges, true);
}

// The position in m_plines decides the role: entry 0 is the outer outline, later ones are
// courtyards. A refused ring adds nothing, so after a failed first call the next ring accepted
// still becomes the outer outline.
int BuildingEntity::addPline(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // The outer outline runs counter-clockwise, the courtyards clockwise.
  const bool inner = !m_plines.empty();
  std::unique_ptr<AcDbPolyline> pline =
      normalisedOutline(std::move(points), std::move(bulges), true, inner);
  if (!pline) return 0;
  m_plines.push_back(std::move(pline));
  return 1;
}

int BuildingEntity::setPline(int index, AcGePoint2dArray points, AcGeDoubleArray bulges) {
  assertWriteEnabled();
  // Only courtyards can be replaced here, at their index in m_plines; index 0, the outer outline,
  // is refused. If the new ring is refused too, the old courtyard stays.
  if (index < 1 || index >= static_cast<int>(m_plines.size())) return 0;
  std::unique_ptr<AcDbPolyline> pline =
      normalisedOutline(std::move(points), std::move(bulges), true, true);
  if (!pline) return 0;
  m_plines[index] = std::move(pline);
  return 1;
}

int BuildingEntity::getPline(int index, AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  const AcDbPolyline* pline = outlineAt(index);
  if (!pline) return 0;
  return getPlinePts(pline, points, bulges);
}

// A null polyline leaves the output lists untouched. With 2 vertices or fewer the lists are
// emptied and the result is 0, so callers must test the result before using them.
int BuildingEntity::getPlinePts(const AcDbPolyline* pline, AcGePoint2dArray& points,
                                AcGeDoubleArray& bulges) const {
  if (!pline) return 0;
  points.removeAll();
  bulges.removeAll();
  if (pline->numVerts() <= 2) return 0;
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    if (pline->getPointAt(i, p) != Acad::eOk || pline->getBulgeAt(i, bulge) != Acad::eOk) continue;
    points.append(p);
    bulges.append(bulge);
  }
  if (points.isEmpty()) return 0;
  // The first point is repeated with a bulge of 0, so a triangle comes back as 4 points. The
  // closing segment's own bulge stays on the last real vertex, and addPline drops the repeat again
  // when such a ring is handed back.
  points.append(points.first());
  bulges.append(0.0);
  return 1;
}

// --- detail lines ---

void BuildingEntity::addXTPline(AcDbObjectIdArray ids) {
  assertWriteEnabled();
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) continue;
    double width = 0;
    // The width stays 0 for a curve that is no polyline and for a polyline whose width varies.
    if (const AcDbPolyline* source = AcDbPolyline::cast(curve.get()))
      if (source->getConstantWidth(width) != Acad::eOk) width = 0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetCurve2dPts(curve.get(), points, bulges) || points.length() < 2) continue;
    std::unique_ptr<AcDbPolyline> line = newPolyline(points, bulges, false);
    line->setConstantWidth(width);
    m_xtPlines.push_back(std::move(line));
  }
}

// Stores the line open and exactly as given: no repeated points are removed and the direction is
// kept.
int BuildingEntity::addXtPline(double width, const AcGePoint2dArray& points,
                               const AcGeDoubleArray& bulges) {
  assertWriteEnabled();
  if (points.length() != bulges.length() || points.isEmpty()) return 0;
  std::unique_ptr<AcDbPolyline> line = newPolyline(points, bulges, false);
  line->setConstantWidth(width);
  m_xtPlines.push_back(std::move(line));
  return 1;
}

// The index counts from 0. The width is written only on success, while the point lists may already
// have been emptied when 0 is returned.
int BuildingEntity::getXtPline(int index, double& width, AcGePoint2dArray& points,
                               AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_xtPlines.size())) return 0;
  const AcDbPolyline* line = m_xtPlines[index].get();
  if (!getPlinePts(line, points, bulges)) return 0;
  double constant = 0;
  width = line->getConstantWidth(constant) == Acad::eOk ? constant : 0.0;
  return 1;
}

// With no detail lines left, M_DrawPxaEnt in detail-line mode falls back to the outlines at width
// 0.
void BuildingEntity::delXTPline() {
  assertWriteEnabled();
  m_xtPlines.clear();
}

// --- roof outlines ---

int BuildingEntity::addRoofPline(AcGePoint2dArray points, AcGeDoubleArray bulges, double height) {
  // Roof outlines run counter-clockwise. Their height is kept as the polyline's thickness, which
  // M_DrawRoofWall reads to raise the part and pieceCopy sets to 0 for the plan.
  assertWriteEnabled();
  std::unique_ptr<AcDbPolyline> pline =
      normalisedOutline(std::move(points), std::move(bulges), false, false);
  if (!pline) return 0;
  pline->setThickness(height);
  m_roofPlines.push_back(std::move(pline));
  return 1;
}

// Unlike the overload that takes the height last, this one stores the ring as given, without
// turning it or removing repeated points.
int BuildingEntity::addRoofPline(double height, const AcGePoint2dArray& points,
                                 const AcGeDoubleArray& bulges) {
  assertWriteEnabled();
  if (points.length() != bulges.length() || points.isEmpty()) return 0;
  std::unique_ptr<AcDbPolyline> pline = newPolyline(points, bulges, true);
  pline->setThickness(height);
  m_roofPlines.push_back(std::move(pline));
  return 1;
}

int BuildingEntity::getRoofPline(int index, double& height, AcGePoint2dArray& points,
                                 AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(m_roofPlines.size())) return 0;
  const AcDbPolyline* pline = m_roofPlines[index].get();
  if (!getPlinePts(pline, points, bulges)) return 0;
  height = pline->thickness();
  return 1;
}

// Later roof outlines move down one place, so after deleting index 1 of 3 the former index 2
// answers to 1. Indices held by a caller must be refreshed.
int BuildingEntity::delRoofPline(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(m_roofPlines.size())) return 0;
  m_roofPlines.erase(m_roofPlines.begin() + index);
  return 1;
}

// Returns 1 only if there was something to delete.
int BuildingEntity::delAllRoofPline() {
  assertWriteEnabled();
  const bool any = !m_roofPlines.empty();
  m_roofPlines.clear();
  return any ? 1 : 0;
}

}  // namespace plandb
