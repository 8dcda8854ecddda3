// The path's centre line, side lines, bends, trim points, area and cost, through the plain
// functions of path_geometry on the path's own fields.
#include "host/db/curve.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/path_geometry.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/shell_strips.h"

namespace path = plandb::path;

// The points are appended, so whatever the caller's array already holds stays in front of them.
int AcdbPxaxgWay::M_GetVertexs(double step, AcGePoint3dArray& points) const {
  assertReadEnabled();
  return path::centreFromBulges(m_.vertices, m_.bulges, step, points) ? 1 : 0;
}

// These are the plain lines, without bends or trims; M_GetWayPts gives the ones that are drawn.
// The three arrays are replaced together on success and left as they were when 0 is returned.
int AcdbPxaxgWay::M_GetPts(AcGePoint3dArray& left, AcGePoint3dArray& centre,
                           AcGePoint3dArray& right) const {
  assertReadEnabled();
  path::Lines lines;
  if (!path::buildLines(m_.vertices, m_.bulges, m_.width, lines)) return 0;
  left = std::move(lines.left);
  centre = std::move(lines.centre);
  right = std::move(lines.right);
  return 1;
}

int AcdbPxaxgWay::M_GetExtendPts(const AcGePoint3dArray& segments,
                                 AcGePoint3dArray& points) const {
  // The leading :: picks the free function; without it the name would find this method, which
  // would call itself without end.
  return ::M_GetExtendPts(segments, points);
}

void AcdbPxaxgWay::M_DrawGetExtendPts(AcGePoint3dArray& segments) const {
  plandb::joinStripSegments(segments, false, plandb::JoinHeights::kKept);
}

void AcdbPxaxgWay::M_GetLinePtbyDist(const AcGePoint3d& from, const AcGePoint3d& to,
                                     double distance, AcGePoint3d& point) const {
  ::M_GetLinePtbyDist(from, to, distance, point);
}

int AcdbPxaxgWay::M_GetPointAtDist(const AcDbCurve* curve, double distance,
                                   AcGePoint3d& point) const {
  // The distance is turned into a curve parameter first and that into a point. A null curve, or a
  // distance the curve has no parameter for, gives 0.
  double param = 0;
  if (!curve || curve->getParamAtDist(distance, param) != Acad::eOk ||
      curve->getPointAtParam(param, point) != Acad::eOk)
    return 0;
  return 1;
}

int AcdbPxaxgWay::M_GetArcPts(const AcGePoint3d& first, const AcGePoint3d& middle,
                              const AcGePoint3d& last, AcGePoint3dArray& points) const {
  path::appendArc(first, middle, last, points);
  return 1;
}

// One call yields the bends at both ends of a side, each as two points and the length to cut off.
// The outputs are written only after the bends are known, so a 0 leaves them all as they were.
int AcdbPxaxgWay::M_AddArcPts(const AcGePoint3dArray& side, double radius, int direction,
                              AcGePoint3d& outerStart, AcGePoint3d& midStart, double& trimStart,
                              AcGePoint3d& midEnd, AcGePoint3d& outerEnd, double& trimEnd) const {
  path::SideBends bends;
  if (!path::sideBends(side, radius, direction, bends)) return 0;
  outerStart = bends.outerStart;
  midStart = bends.midStart;
  midEnd = bends.midEnd;
  outerEnd = bends.outerEnd;
  trimStart = bends.trimStart;
  trimEnd = bends.trimEnd;
  return 1;
}

// Refills the stored bend points and trim lengths from the plain, uncut sides. They belong to the
// lines as they are at this call, since the points are fixed positions and not offsets.
int AcdbPxaxgWay::setArcPts(double radius) {
  assertWriteEnabled();
  path::Lines lines;
  // Lines that can be built may still have fewer than two points, hence the second test; nothing
  // stored has changed yet if either fails.
  if (!path::buildLines(m_.vertices, m_.bulges, m_.width, lines) || !lines.drawable()) return 0;
  auto& p = m_.arcPoints;
  auto& t = m_.trims;
  // The left side turns left (1) and the right side turns right (-1), so both flare away from the
  // path.
  M_AddArcPts(lines.left, radius, 1, p[path::kLeftStartOuter], p[path::kLeftStartMiddle],
              t[path::kLeftStart], p[path::kLeftEndMiddle], p[path::kLeftEndOuter],
              t[path::kLeftEnd]);
  M_AddArcPts(lines.right, radius, -1, p[path::kRightStartOuter], p[path::kRightStartMiddle],
              t[path::kRightStart], p[path::kRightEndMiddle], p[path::kRightEndOuter],
              t[path::kRightEnd]);
  return 1;
}

// Cuts the given side in place by the stored trim lengths: 0 means the left side, any other value
// the right. The lengths count from the ends of the array passed in, so it must be an uncut side;
// passing a cut one would shorten it a second time.
int AcdbPxaxgWay::M_DelArcPts(int which, AcGePoint3dArray& side, AcGePoint3d& startTrimPoint,
                              AcGePoint3d& endTrimPoint) const {
  assertReadEnabled();
  const bool left = which == 0;
  return path::cutSide(side, m_.trims[left ? path::kLeftStart : path::kRightStart],
                       m_.trims[left ? path::kLeftEnd : path::kRightEnd], startTrimPoint,
                       endTrimPoint)
             ? 1
             : 0;
}

int AcdbPxaxgWay::M_GetWayPts(AcGePoint3dArray& left, AcGePoint3dArray& centre,
                              AcGePoint3dArray& right) const {
  assertReadEnabled();
  path::Lines lines;
  if (!path::outlines(m_, lines)) return 0;
  left = std::move(lines.left);
  centre = std::move(lines.centre);
  right = std::move(lines.right);
  return 1;
}

// Works on the arguments alone and reads nothing stored in the path, which is why it does not
// assert read access.
int AcdbPxaxgWay::M_GetTrimPoint(const AcGePoint3dArray& side, double fromStart, double fromEnd,
                                 AcGePoint3d& first, AcGePoint3d& second) const {
  return path::trimPoints(side, fromStart, fromEnd, first, second) ? 1 : 0;
}

int AcdbPxaxgWay::M_GetTrimPts(AcGePoint3d& leftStart, AcGePoint3d& leftEnd,
                               AcGePoint3d& rightStart, AcGePoint3d& rightEnd) const {
  assertReadEnabled();
  std::array<AcGePoint3d, path::kTrims> points;
  if (!path::trimPointsOf(m_, points)) return 0;
  leftStart = points[path::kLeftStart];
  leftEnd = points[path::kLeftEnd];
  rightStart = points[path::kRightStart];
  rightEnd = points[path::kRightEnd];
  return 1;
}

int AcdbPxaxgWay::getArea(double& area) const {
  assertReadEnabled();
  return path::areaOf(m_, area) ? 1 : 0;
}

// A path without an area costs 0 and still reports eOk. Otherwise the cost is per unit of plan
// area: 12 with an area of 30.5 gives 366.
Acad::ErrorStatus AcdbPxaxgWay::totalCost(double& total) const {
  double area = 0;
  if (!getArea(area)) area = 0;
  total = m_.cost * area;
  return Acad::eOk;
}
