/*
 * Builds one closed outline from curves that meet in a ring and, on request, sums the area of the
 * road strips along it. Each curve is cut at its junctions with the curves before and after it,
 * and the pieces collect in two parallel arrays, points and bulges, that finally become a polyline
 * in the drawing. The interactive entry takes an open chain instead and makes it a ring with a
 * tiny temporary line at either end, since the cutting step needs a neighbour on both sides. Those
 * lines are erased once the join has run.
 */
#include "plandb/helpers/road_outlines.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/outline_pieces.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace {

constexpr double kNoWidthBelow = 20;
// Largest distance between the first and last point at which the outline counts as closed and gets
// no further vertex.
constexpr double kClosingGap = 0.001;
// Whatever part of an anchor line enters the outline is at most this long, a tenth of kClosingGap.
constexpr double kAnchorLength = 1e-4;
// Sum of the object snap bits 1 (endpoint), 32 (intersection) and 512 (nearest).
constexpr int kEndIntersectionNearest = 545;

// Where curve b meets its neighbour n: their first crossing, else the nearest candidate.
bool junctionOf(const AcDbCurve* b, const AcDbCurve* n, AcGePoint3d& junction) {
  AcGePoint3dArray crossings;
  // Neither curve is extended here, so roads that stop short of each other have no crossing and go
  // to the nearest-candidate search.
  if (M_IntersectWith(b, n, AcDb::kOnBothOperands, crossings) && !crossings.isEmpty()) {
    junction = crossings.first();
    return true;
  }
  return plandb::nearestJunction(b, n, junction);
}

// The road's red-line width from its xdata; below 20, or none, counts as 0.
double redLineWidth(const AcDbCurve* road) {
  CString text;
  if (!M_GetXdata(road, L"RD-HXK", text)) return 0;
  // Text that does not start with a number converts to 0; "19.5" also ends as 0, while "20" stays
  // 20.
  const double width = std::wcstod(text.GetString(), nullptr);
  return width < kNoWidthBelow ? 0 : width;
}

// The first point where a circle about the centre meets the curve.
bool circleMeets(const AcGePoint3d& centre, double radius, const AcDbCurve* curve,
                 AcGePoint3d& at) {
  AcDbCircle circle(centre, AcGeVector3d::kZAxis, radius);
  AcGePoint3dArray points;
  if (!M_IntersectWith(&circle, curve, AcDb::kOnBothOperands, points) || points.isEmpty())
    return false;
  at = points.first();
  return true;
}

// The triangle of the two half-widths at the corner where road b meets road a.
double cornerTriangle(const AcDbCurve* a, const AcDbCurve* b, const AcGePoint3d& corner, double wA,
                      double wB) {
  AcGePoint3d x, y;
  if (wA <= 0 || wB <= 0 || !circleMeets(corner, wB, a, x) || !circleMeets(corner, wA, b, y))
    return 0;
  // x and y serve only to give the directions of the two roads at the corner. Folding the
  // difference into 0 to 90 degrees makes it irrelevant on which side of the corner a circle met
  // its road: 330 degrees becomes 150 and then 30.
  double theta = std::fabs(M_Angle(corner, y) - M_Angle(corner, x));
  if (theta > M_PI) theta -= M_PI;
  if (theta > M_PI / 2) theta = M_PI - theta;
  // Half the product of the sides wA/2 and wB/2 and the sine between them, hence the factor 1/8.
  // Widths 30 and 40 at a right angle give 150.
  return wA * wB * std::sin(theta) * 0.125;
}

// Half the width of road b times its length between the junctions, less the triangle at p1. Only
// the corner with the previous road is deducted, so a walk round the ring takes off each corner
// once. With widths 30 (a) and 40 (b), 100 of length and a right angle: 2000 - 150 = 1850.
double roadArea(const AcDbCurve* a, const AcDbCurve* b, const AcGePoint3d& p1,
                const AcGePoint3d& p2) {
  const double wA = redLineWidth(a), wB = redLineWidth(b);
  double d1 = 0, d2 = 0;
  const bool measured =
      b->getDistAtPoint(p1, d1) == Acad::eOk && b->getDistAtPoint(p2, d2) == Acad::eOk;
  const double along = measured ? std::fabs(d2 - d1) : 0;
  return wB * 0.5 * along - cornerTriangle(a, b, p1, wA, wB);
}

// Appends the part of the curve between the points nearest to p1 and p2.
void appendPiece(const AcDbCurve* curve, const AcGePoint3d& p1, const AcGePoint3d& p2,
                 AcArray<AcGePoint2d>& points, AcArray<double>& bulges) {
  // The cut is made on a flat polyline copy that never enters the drawing, so arcs, splines and
  // other curves all go through the same cutting routine. If the sampling or a nearest point
  // fails, nothing is appended and the outline simply lacks this piece.
  AcGePoint2dArray sampled;
  AcGeDoubleArray sampledBulges;
  if (!M_GetCurve2dPts(curve, sampled, sampledBulges) || sampled.length() < 2) return;
  AcDbPolyline temporary;
  for (int i = 0; i < sampled.length(); ++i) temporary.addVertexAt(i, sampled[i], sampledBulges[i]);
  temporary.setElevation(0);
  temporary.setDatabaseDefaults();
  temporary.setConstantWidth(0);
  AcGePoint3d c1, c2;
  if (temporary.getClosestPointTo(p1, c1, false) != Acad::eOk ||
      temporary.getClosestPointTo(p2, c2, false) != Acad::eOk)
    return;
  M_AddPtArrayByPline(&temporary, c1, c2, points, bulges);
}

// A line 1e-4 long at right angles to the curve where it comes nearest to the point, appended
// to the drawing; null when the curve has no direction there.
AcDbObjectId anchorLine(AcDbObjectId curveId, const AcGePoint3d& near) {
  Opened<AcDbCurve> curve(curveId, AcDb::kForRead);
  AcGePoint3d at;
  AcGeVector3d tangent;
  double param = 0;
  if (!curve || curve->getClosestPointTo(near, at, false) != Acad::eOk ||
      curve->getParamAtPoint(at, param) != Acad::eOk ||
      curve->getFirstDeriv(param, tangent) != Acad::eOk || tangent.isZeroLength())
    return AcDbObjectId::kNull;
  AcGePoint3d end;
  // The direction angle of the tangent is measured from the origin; adding a quarter turn makes
  // the line cross the curve's direction instead of running along it.
  M_Polar(at, M_Angle(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + tangent) + M_PI / 2,
          kAnchorLength, end);
  auto line = std::make_unique<AcDbLine>(at, end);
  line->setDatabaseDefaults();
  AcDbObjectId id;
  if (!M_Append(line.get(), id)) return AcDbObjectId::kNull;
  // Once appended, the line belongs to the drawing, so the pointer gives it up and it is only
  // closed. After a failed append the pointer still owns the line and deletes it.
  line.release()->close();
  return id;
}

void erase(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->erase();
}

// The curves filter of the chain pick, on one layer when one is named.
resbuf* chainFilter(const CString& layer) {
  // RTDXF0 stands for group code 0, because a literal 0 would end the argument list of
  // acutBuildList.
  resbuf* types = acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle",
                                RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0,
                                L"LWPOLYLINE", -4, L"OR>", 0);
  if (layer.IsEmpty()) return types;
  resbuf* head = acutBuildList(-4, L"<AND", 8, layer.GetString(), 0);
  // The first list has two nodes, "<AND" and the layer (group code 8). The type list is hung
  // behind the second and "AND>" behind its last node, so the caller frees one single chain from
  // the head.
  head->rbnext->rbnext = types;
  resbuf* tail = types;
  while (tail->rbnext) tail = tail->rbnext;
  tail->rbnext = acutBuildList(-4, L"AND>", 0);
  return head;
}

// acedGetPoint answers in the user coordinate system, while the curves are measured in world
// coordinates.
AcGePoint3d worldPoint(const ads_point picked) {
  ads_point world;
  M_ToWcs(picked, world);
  return AcGePoint3d(world[0], world[1], world[2]);
}

}  // namespace

// Opening for reading lets the same curve serve as previous and next, as happens in a ring of two.
int M_OpenMyObj(AcDbObjectId previous, AcDbObjectId current, AcDbObjectId next,
                AcArray<AcGePoint2d>& points, AcArray<double>& bulges, double& area, int withArea) {
  Opened<AcDbCurve> a(previous, AcDb::kForRead);
  Opened<AcDbCurve> b(current, AcDb::kForRead);
  Opened<AcDbCurve> n(next, AcDb::kForRead);
  if (!a || !b || !n) return 0;
  AcGePoint3d p1, p2;
  if (!junctionOf(b.get(), a.get(), p1) || !junctionOf(b.get(), n.get(), p2)) return 0;
  appendPiece(b.get(), p1, p2, points, bulges);
  // The piece is already in the arrays here, so an answer of 0 does not mean that nothing was
  // appended; it only says that area was not set.
  if (withArea != 1) return 0;
  area = roadArea(a.get(), b.get(), p1, p2);
  return 1;
}

// The order of the curves decides the outline, as each is cut only against its two neighbours in
// the array. On failure area keeps its old value.
int M_GetLinkPline(AcArray<AcDbObjectId> curves, int withArea, ads_name result, double& area) {
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  double total = 0;
  const int n = curves.length();
  for (int i = 0; i < n; ++i) {
    double piece = 0;
    // The index wraps at both ends: with four curves, curve 0 has neighbours 3 and 1, and curve 3
    // has 2 and 0.
    if (M_OpenMyObj(curves[(i + n - 1) % n], curves[i], curves[(i + 1) % n], points, bulges, piece,
                    withArea))
      total += piece;
  }
  if (points.length() < 2) return 0;
  // The ring is closed by repeating the first point, not by the closed flag. The added bulge keeps
  // both arrays equally long, which the vertex loop below relies on.
  if (points.first().distanceTo(points.last()) > kClosingGap) {
    points.append(points.first());
    bulges.append(0);
  }
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i], bulges[i], 0, 0);
  polyline->setElevation(0);
  polyline->setDatabaseDefaults();
  polyline->setConstantWidth(0);
  polyline->setColorIndex(3, true);
  if (!M_Append(polyline.get(), result)) return 0;
  polyline.release()->close();
  area = total;
  return 1;
}

// The picked curves must come in order from start to end: the start point is projected onto the
// first and the end point onto the last. ids is filled only when the join succeeds.
int M_GetMulCurParms(CString prompt, CString layer, AcDbObjectIdArray& ids, ads_name polyline) {
  AcDbObjectIdArray chain;
  AcDbObjectId startAnchor, endAnchor;
  {
    // The block limits the changed snap mode to the picking, so each return inside it also leaves
    // through the destructor of modes.
    plandb::SavedModes modes;
    M_SetOsMode(kEndIntersectionNearest);
    ads_point start, end;
    if (acedGetPoint(nullptr, kChainStartPoint, start) != RTNORM) return 0;
    {
      const wchar_t* prompts[2] = {prompt.GetString(), L""};
      ResbufChain filter(chainFilter(layer));
      SelectionSetGuard selection;
      if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
      chain = pxaSelectionSetIds(selection.name());
    }
    if (chain.isEmpty()) return 0;
    if (acedGetPoint(nullptr, kChainEndPoint, end) != RTNORM) return 0;
    startAnchor = anchorLine(chain.first(), worldPoint(start));
    // endAnchor stays null when either line fails, so the one test below covers both cases, and a
    // start line already in the drawing is removed.
    if (!startAnchor.isNull()) endAnchor = anchorLine(chain.last(), worldPoint(end));
    if (endAnchor.isNull()) {
      if (!startAnchor.isNull()) erase(startAnchor);
      return 0;
    }
  }
  AcArray<AcDbObjectId> linked;
  linked.append(startAnchor);
  linked.append(chain);
  linked.append(endAnchor);
  double area = 0;
  // In the ring the two anchors are neighbours of each other. When start and end lie apart, the
  // closing vertex joins them with a straight segment.
  const int joined = M_GetLinkPline(linked, 0, polyline, area);
  if (joined) ids = chain;
  erase(startAnchor);
  erase(endAnchor);
  return joined;
}
