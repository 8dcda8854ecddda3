/*
 * Holds the curve measurements and in-place polyline edits that the corner code builds on. Cutting
 * works on temporary pieces: the line is broken, the chosen piece's vertices are written back into
 * the original, and the pieces are deleted. Failure is reported by 0, or by -1 for a length, and a
 * failed cut leaves the line as it was.
 */
#include "object/road/junctions/line_ops.h"

#include <algorithm>

#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"

namespace object {
namespace {

AcDb::Intersect intersectMode(int mode) {
  switch (mode) {
    case 1: return AcDb::kExtendThis;
    case 2: return AcDb::kExtendArg;
    default: return AcDb::kOnBothOperands;
  }
}

void deletePieces(AcDbVoidPtrArray& pieces) {
  for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  // Empties the array so that no deleted pointer can be reached through it.
  pieces.setLogicalLength(0);
}

}  // namespace

PlineVertices verticesOf(const AcDbPolyline* pline) {
  PlineVertices vertices;
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0;
    pline->getPointAt(i, point);
    pline->getBulgeAt(i, bulge);
    // Bulge i belongs to the segment from vertex i to the next, so both lists must keep the same
    // length and order.
    vertices.points.push_back(point);
    vertices.bulges.push_back(bulge);
  }
  return vertices;
}

double curveLength(const AcDbCurve* curve) {
  double length = 0;
  return M_GetCurveLength(curve, length) ? length : -1;
}

int M_GetCornerPoint(const AcDbCurve* first, const AcDbCurve* second, int mode,
                     AcGePoint3d& point) {
  AcGePoint3dArray points;
  M_IntersectWith(first, second, intersectMode(mode), points);
  // A real crossing is preferred; the extended curves are tried only when there is none.
  if (points.isEmpty() && mode == 3) M_IntersectWith(first, second, AcDb::kExtendBoth, points);
  if (points.isEmpty()) return 0;
  if (points.length() == 1) {
    point = points[0];
    return 1;
  }
  AcGePoint3d start, end;
  if (first->getStartPoint(start) != Acad::eOk || first->getEndPoint(end) != Acad::eOk) return 0;
  double best = -1;
  for (const AcGePoint3d& p : points) {
    const double d = std::min(p.distanceTo(start), p.distanceTo(end));
    if (best < 0 || d < best) {
      best = d;
      point = p;
    }
  }
  return 1;
}

int M_GetFootOnSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                       AcGePoint3d& foot) {
  // Heights are dropped, so the foot lies at elevation 0.
  const AcGePoint3d a0(a.x, a.y, 0), b0(b.x, b.y, 0), p0(p.x, p.y, 0);
  // A segment of no length would make the division below 0 by 0.
  if (a0.isEqualTo(b0)) {
    foot = a0;
    return 1;
  }
  const AcGeVector3d along = b0 - a0;
  // For a (0,0) and b (10,0), p (4,3) gives t 0.4 and foot (4,0); p (12,3) gives 1.2, held to 1,
  // so the foot is b.
  const double t = std::clamp((p0 - a0).dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
  foot = a0 + along * t;
  return 1;
}

int M_GetCurveDist(const AcDbEntity* entity, const AcGePoint3d& point, double& distance) {
  const AcDbCurve* curve = AcDbCurve::cast(entity);
  double param = 0;
  if (!curve || curve->getParamAtPoint(point, param) != Acad::eOk ||
      curve->getDistAtParam(param, distance) != Acad::eOk)
    return 0;
  return 1;
}

void M_CutKeepLonger(AcDbPolyline* line, const AcGePoint3d& p) {
  AcGePoint3dArray at;
  at.append(p);
  AcDbVoidPtrArray pieces;
  if (!M_BreakCurByPts(line, at, pieces)) return;
  const AcDbPolyline* longest = nullptr;
  double best = -1;
  for (void* piece : pieces) {
    const auto* pline = AcDbPolyline::cast(static_cast<AcDbEntity*>(piece));
    const double length = pline ? curveLength(pline) : -1;
    // Pieces that are not polylines count as -1 and never win; of equal lengths the first stays.
    if (length > best) {
      best = length;
      longest = pline;
    }
  }
  if (longest) {
    const PlineVertices kept = verticesOf(longest);
    M_SetPlineVertices(line, kept.points, kept.bulges);
  }
  deletePieces(pieces);
}

void M_SetPlineVertices(AcDbPolyline* pline, const std::vector<AcGePoint2d>& points,
                        const std::vector<double>& bulges) {
  if (points.size() < 2 || bulges.size() != points.size()) return;
  while (pline->numVerts() > 2) pline->removeVertexAt(pline->numVerts() - 1);
  while (pline->numVerts() < 2) pline->addVertexAt(pline->numVerts(), points[0]);
  // The polyline is brought to exactly two vertices and these are overwritten, so it never drops
  // below two while being rebuilt.
  for (unsigned i = 0; i < 2; ++i) {
    pline->setPointAt(i, points[i]);
    pline->setBulgeAt(i, bulges[i]);
  }
  for (unsigned i = 2; i < points.size(); ++i) pline->addVertexAt(i, points[i], bulges[i]);
}

}  // namespace object
