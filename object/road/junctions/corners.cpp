/*
 * Joins pairs of side polylines at their corner with an arc, a chord, a path along the kerb corner
 * or a sight cut, and trims both lines to fit. M_MakeLayerCorners hands the pairs whose boxes meet
 * to M_MakeJunctionCorner, which finds the corner point, chooses the radius, extends the lines,
 * finds the centre, draws the corner and then trims. Arcs go into the shared CornerList, where
 * kind 2 looks for the arc between the same two tags, so the arcs must be made first with that
 * list. The lines are edited in place.
 */
#include "object/road/junctions/corners.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/ge/pi.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/junctions/meeting_boxes.h"
#include "object/road/junctions/sight_cut.h"
#include "object/road/parameters/road_parm.h"
#include "object/road/parameters/road_parm_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr double kCornerDegree = kPi / 180;
constexpr double kMinimumRadius = 5;

// The change of the radius by the angle between the lines: each band above the previous
// ceiling up to its own.
struct AngleBand {
  // The ceiling is in degrees; the change is added to the radius in the radius's own units.
  double ceiling, change;
};
// The ceilings must rise, because the first band that reaches the angle is taken: 50 degrees
// passes 45 and stops at 60, so the change is -10.
constexpr AngleBand kAngleBands[] = {{15, -25}, {30, -20}, {45, -15}, {60, -10}, {75, -5}, {105, 0},
                                     {120, 5},  {135, 10}, {150, 15}, {165, 20}, {180, 25}};

// Frees offset curves, which are never appended to a database here.
struct CurveDeleter {
  void operator()(AcDbCurve* curve) const { delete curve; }
};
using OwnedCurve = std::unique_ptr<AcDbCurve, CurveDeleter>;

// The first offset curve of the line at the distance; the rest are deleted.
OwnedCurve offsetOf(const AcDbCurve* line, double distance) {
  AcDbVoidPtrArray offsets;
  M_GetOffsetCurves(line, distance, offsets);
  OwnedCurve first;
  for (int i = 0; i < offsets.length(); ++i) {
    auto* curve = static_cast<AcDbCurve*>(offsets[i]);
    if (i == 0)
      first.reset(curve);
    else
      delete curve;
  }
  // Null when there was no offset curve; filletCentre skips such pairs.
  return first;
}

double angleOf(const AcGePoint3d& from, const AcGePoint3d& to) {
  double a = std::atan2(to.y - from.y, to.x - from.x);
  // Brings the angle from atan2's range into 0 to 2 pi, so that M_AddCornerPline has at most one
  // turn to correct.
  if (a < 0) a += 2 * kPi;
  return a;
}

// Where two offset curves cross nearest x, and how far that lies from the middle of both.
bool offsetCross(const AcDbCurve* c1, const AcDbCurve* c2, const AcGePoint3d& x, double& score,
                 AcGePoint3d& point) {
  AcGePoint3dArray points;
  M_IntersectWith(c1, c2, AcDb::kOnBothOperands, points);
  if (points.isEmpty()) return false;
  point = points[0];
  // Offsets of bent lines can cross several times; the crossing nearest the corner point is the
  // one scored.
  for (const AcGePoint3d& p : points)
    if (p.distanceTo(x) < point.distanceTo(x)) point = p;
  double d1 = 0, d2 = 0;
  const double l1 = curveLength(c1), l2 = curveLength(c2);
  if (!M_GetCurveDist(c1, point, d1) || !M_GetCurveDist(c2, point, d2) || l1 < 0 || l2 < 0)
    return false;
  score = std::fabs(l2 / 2 - d2) + std::fabs(l1 / 2 - d1);
  return true;
}

// The fillet centre: of the four crossings of the lines' offsets, the one nearest the middle of
// its two offsets.
bool filletCentre(const AcDbCurve* a, const AcDbCurve* b, double r, const AcGePoint3d& x,
                  double best, AcGePoint3d& centre) {
  // With a from (-20,0) to (100,0), b from (0,-20) to (0,100) and r 10, the offsets cross at
  // (±10,±10). At (10,10) each offset is 30 from its middle, a score of 60; (-10,10) scores 80 and
  // (-10,-10) scores 100. So the centre falls between the long arms of the two lines.
  const OwnedCurve aPlus = offsetOf(a, r), aMinus = offsetOf(a, -r), bPlus = offsetOf(b, r),
                   bMinus = offsetOf(b, -r);
  const AcDbCurve* pairs[4][2] = {{aPlus.get(), bPlus.get()},
                                  {aPlus.get(), bMinus.get()},
                                  {aMinus.get(), bPlus.get()},
                                  {aMinus.get(), bMinus.get()}};
  bool found = false;
  for (const auto& pair : pairs) {
    double score = 0;
    AcGePoint3d point;
    if (!pair[0] || !pair[1] || !offsetCross(pair[0], pair[1], x, score, point)) continue;
    if (score < best) {
      best = score;
      centre = point;
      found = true;
    }
  }
  return found;
}

// The tangent point lies on the side of x towards the middle of the line.
bool tangentInward(const AcDbCurve* line, const AcGePoint3d& x, const AcGePoint3d& t) {
  const double length = curveLength(line);
  double dx = 0, dt = 0;
  if (length < 0 || !M_GetCurveDist(line, x, dx) || !M_GetCurveDist(line, t, dt)) return false;
  return (dx >= length / 2 && dx >= dt) || (dx <= length / 2 && dx <= dt);
}

// Splits the line at t and keeps the first piece that stays away from x.
void trimToTangent(AcDbPolyline* line, const AcGePoint3d& t, const AcGePoint3d& x) {
  AcGePoint3dArray at;
  at.append(t);
  AcDbVoidPtrArray pieces;
  if (!M_BreakCurByPts(line, at, pieces)) return;
  bool kept = false;
  for (void* object : pieces) {
    auto* piece = AcDbPolyline::cast(static_cast<AcDbEntity*>(object));
    AcGePoint3d closest;
    // The piece still holding the corner has distance 0 to x and is passed over; 0.01 absorbs
    // rounding at the cut.
    if (!kept && piece && M_GetClosestPoint(piece, x, closest) && closest.distanceTo(x) > 0.01) {
      const PlineVertices vertices = verticesOf(piece);
      // Copying the vertices back, instead of swapping entities, keeps the line's object id valid
      // for the later pairs of the pass.
      M_SetPlineVertices(line, vertices.points, vertices.bulges);
      kept = true;
    }
    delete static_cast<AcDbEntity*>(object);
  }
}

double constantWidthOf(const AcDbPolyline* line) {
  double width = 0;
  // A line without one constant width gives a corner of width 0.
  return line->getConstantWidth(width) == Acad::eOk ? width : 0;
}

AcDbExtents extentsOf(AcDbObjectId id) {
  AcDbExtents extents;
  // The guard closes the line on return, before M_MakeJunctionCorner opens it for write.
  Opened<AcDbEntity> line(id, AcDb::kForRead);
  if (line) line->getGeomExtents(extents);
  return extents;
}

// How far apart in plan two lines' first extents may lie and the pair still be tried.
constexpr double kMeetingSlack = 1e-6;

}  // namespace

double radiusChangeForAngle(double h) {
  if (h <= 0) return 0;
  // The small tolerance keeps an angle computed a hair above a ceiling in the lower band.
  for (const AngleBand& band : kAngleBands)
    if (h <= band.ceiling * kCornerDegree + 1e-12) return band.change;
  return kAngleBands[std::size(kAngleBands) - 1].change;
}

double M_AdjustRadiusByAngle(const AcDbCurve* a, const AcDbCurve* b, const AcGePoint3d& x,
                             double r) {
  const double la = curveLength(a), lb = curveLength(b);
  double da = 0, db = 0;
  if (la < 0 || lb < 0 || !M_GetCurveDist(a, x, da) || !M_GetCurveDist(b, x, db)) return r;
  AcGePoint3d pa, pb;
  // Each direction is taken 1.5 r along the line towards its longer side: length 100, x at 80 and
  // r 20 give the point at 50. A line too short for that leaves the radius unchanged.
  if (a->getPointAtDist(da > la / 2 ? da - 1.5 * r : da + 1.5 * r, pa) != Acad::eOk ||
      b->getPointAtDist(db > lb / 2 ? db - 1.5 * r : db + 1.5 * r, pb) != Acad::eOk)
    return r;
  double h = std::fabs(angleOf(x, pa) - angleOf(x, pb));
  // Takes the smaller angle between the directions: 350 and 30 degrees differ by 320, which
  // becomes 40. The change is then -15, so a radius of 30 becomes 15.
  if (h > kPi) h = 2 * kPi - h;
  const double adjusted = r + radiusChangeForAngle(h);
  return adjusted < kMinimumRadius ? kMinimumRadius : adjusted;
}

void M_ExtendToPoint(AcDbPolyline* line, const AcGePoint3d& x) {
  double distance = 0;
  AcGePoint3d start, end;
  // A distance can be taken only for a point on the line, so a line that already reaches x is left
  // alone.
  if (M_GetCurveDist(line, x, distance) || line->getStartPoint(start) != Acad::eOk ||
      line->getEndPoint(end) != Acad::eOk)
    return;
  const AcGePoint2d point(x.x, x.y);
  if (x.distanceTo(start) > x.distanceTo(end)) {
    const unsigned last = line->numVerts() - 1;
    // The old last vertex now starts a segment, and a leftover bulge would bend it.
    line->setBulgeAt(last, 0);
    line->addVertexAt(last + 1, point);
  } else {
    line->addVertexAt(0, point);
  }
}

int M_AddCornerPline(AcDbObjectId layer, const CString& firstTag, const CString& secondTag,
                     double width, const AcGePoint3d& ta, const AcGePoint3d& tb,
                     const AcGePoint3d& c, int kind, CornerList& corners) {
  const double a1 = angleOf(c, ta), a2 = angleOf(c, tb);
  // Orders the tangent points so that the arc runs counterclockwise through at most half a turn.
  // With angles 350 and 80 degrees the second test holds, and the sweep is -270 + 360 = 90.
  const bool inOrder = (a1 <= a2 && a2 <= a1 + kPi) || (a2 < a1 && a1 - a2 >= kPi);
  const AcGePoint3d s = inOrder ? ta : tb, e = inOrder ? tb : ta;
  double sweep = angleOf(c, e) - angleOf(c, s);
  if (sweep < 0) sweep += 2 * kPi;
  // A polyline bulge is the tangent of a quarter of the arc's angle, positive when
  // counterclockwise: 90 degrees gives about 0.414.
  const double bulge = std::tan(sweep / 4);
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  if (kind == 1 || kind == 2) {
    // Kind 1 is a plain chord. Kind 2 goes by way of the feet of its ends on the kerb arc's two
    // radii, and falls back to the chord when no arc with these tags is recorded.
    const CornerFillet* kerb = kind == 2 ? corners.between(firstTag, secondTag) : nullptr;
    points.push_back(s);
    bulges.push_back(0);
    if (kerb) {
      AcGePoint3d q1, q2;
      if (!M_GetFootOnSegment(s, kerb->centre, kerb->start, q1) ||
          !M_GetFootOnSegment(e, kerb->centre, kerb->end, q2))
        return 0;
      points.insert(points.end(), {q1, q2});
      bulges.insert(bulges.end(), {0, 0});
    }
  } else {
    points.push_back(s);
    bulges.push_back(bulge);
    corners.add({s, e, c, firstTag, secondTag});
  }
  points.push_back(e);
  bulges.push_back(bulge);
  auto* corner = new AcDbPolyline(unsigned(points.size()));
  corner->setDatabaseDefaults();
  for (unsigned i = 0; i < points.size(); ++i)
    corner->addVertexAt(i, {points[i].x, points[i].y}, bulges[i]);
  corner->setElevation(0);
  corner->setConstantWidth(width);
  corner->setLayer(layer);
  AcDbObjectId id;
  // Until the append succeeds the polyline belongs to this function; afterwards it belongs to the
  // database and is closed, not deleted.
  if (!M_Append(corner, id)) {
    delete corner;
    return 0;
  }
  M_AddXdata(corner, L"RD-ID1", firstTag);
  M_AddXdata(corner, L"RD-ID2", secondTag);
  corner->close();
  return 1;
}

int M_MakeJunctionCorner(const RoadTable& table, AcDbObjectId firstId, AcDbObjectId secondId,
                         double radius, bool givenRadius, int kind, int angleInfluence,
                         const CrossingRecords& records, CornerList& corners) {
  // One entity cannot be held open for write twice.
  if (firstId == secondId) return 0;
  Opened<AcDbEntity> first(firstId, AcDb::kForWrite), second(secondId, AcDb::kForWrite);
  if (!first || !second) return 0;
  const CString tagA = sideTagOf(first.get()), tagB = sideTagOf(second.get());
  // Pieces of one side line share a tag and are not joined to each other in a layer pass; lines
  // without a tag are still tried.
  if (!givenRadius && !tagA.IsEmpty() && tagA.CompareNoCase(tagB) == 0) return 0;
  auto* a = AcDbPolyline::cast(first.get());
  auto* b = AcDbPolyline::cast(second.get());
  if (!a || !b) return 0;
  AcGePoint3d x;
  // Only a given radius lets the lines be extended to a corner point they do not reach.
  if (!M_GetCornerPoint(a, b, givenRadius ? 3 : 0, x)) return 0;
  double r = radius;
  if (!givenRadius) {
    r = M_GetTurnRadius(widthOfLine(table, a), widthOfLine(table, b));
    if (angleInfluence == 1) r = M_AdjustRadiusByAngle(a, b, x, r);
  }
  M_ExtendToPoint(a, x);
  M_ExtendToPoint(b, x);
  // A zero radius makes a sharp corner: both lines are cut at x and nothing is drawn between them.
  if (r == 0 || kind == 3) {
    M_CutKeepLonger(a, x);
    M_CutKeepLonger(b, x);
    if (kind == 3 && r != 0) M_MakeSightCorner(table, a, b, x, records);
    return 1;
  }
  // Measured after the extension, since the added segment counts towards the room for the radius.
  const double la = curveLength(a), lb = curveLength(b);
  if (!(r < la && r < lb)) return 0;
  AcGePoint3d c, ta, tb;
  if (!filletCentre(a, b, r, x, la + lb, c)) return 0;
  if (!M_GetClosestPoint(a, c, ta) || !M_GetClosestPoint(b, c, tb) || !tangentInward(a, x, ta) ||
      !tangentInward(b, x, tb))
    return 0;
  M_AddCornerPline(a->layerId(), tagA, tagB, constantWidthOf(a), ta, tb, c, kind, corners);
  // Trimming comes last, so a pair refused above keeps its full lines, apart from any extension to
  // x.
  trimToTangent(a, ta, x);
  trimToTangent(b, tb, x);
  return 1;
}

void M_MakeLayerCorners(const CString& layer, const AcDbObjectIdArray& lines, int kind,
                        bool progress, const CrossingRecords& records, CornerList& corners) {
  RoadTable table;
  M_GetRoadTable(table);
  const int n = lines.length();
  std::vector<AcDbExtents> extents;
  for (AcDbObjectId id : lines) extents.push_back(extentsOf(id));
  if (progress) {
    CString label;
    label.Format(L"正在处理%ls:", layer.GetString());
    acedSetStatusBarProgressMeter(label, 0, n);
  }
  // Extents only shrink while a pass trims its lines, so pairs whose first extents are apart
  // never meet.
  const std::vector<std::vector<int>> meeting = laterMeetingBoxes(extents, kMeetingSlack);
  const int influence = roadParm().angleInfluence;
  for (int i = 0; i < n; ++i) {
    if (progress) acedSetStatusBarProgressMeterPos(i);
    // Tested once for each first line; leaving by break still restores the status bar below.
    if (acedUsrBrk()) break;
    for (int j : meeting[std::size_t(i)])
      M_MakeJunctionCorner(table, lines[i], lines[j], 0, false, kind, influence, records, corners);
  }
  if (progress) acedRestoreStatusBar();
}

}  // namespace object
