#include "plandb/helpers/border_checks.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "host/ge/curvecurveint2d.h"
#include "host/ge/line2d.h"
#include "host/gi/clipboundary.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"

namespace {

constexpr double kCrossTolerance = 1e-4;
constexpr double kShortSegment = 1e-5;

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

template <class Point>
bool equal(const Point& a, const Point& b) {
  return a.isEqualTo(b);
}

// Whether p lies on the bounded segment from a to b, its ends included.
template <class Point>
bool onSegment(const Point& p, const Point& a, const Point& b) {
  const auto ab = b - a;
  const double length2 = ab.lengthSqrd();
  if (length2 == 0) return p.distanceTo(a) <= pointTolerance();
  const double t = std::clamp((p - a).dotProduct(ab) / length2, 0.0, 1.0);
  return p.distanceTo(a + ab * t) <= pointTolerance();
}

// Whether the segments on both sides of a point are straight: the one from the point kept before
// it (its bulge at kept) and, unless the point closes the ring, its own (its bulge at own).
bool straightAround(const AcGeDoubleArray* bulges, int kept, int own, bool lastOfRing) {
  if (!bulges) return true;
  return (*bulges)[kept] == 0 && (lastOfRing || (*bulges)[own] == 0);
}

// Drops repeated points and points inside a straight run, in one pass: the points kept are moved
// down in place, and a point dropped hands its bulge to the point kept before it.
template <class Point>
void delRepeatPts(AcArray<Point>& points, AcGeDoubleArray* bulges) {
  const int n = points.length();
  if (n < 2) return;
  const bool ring = equal(points.first(), points.last());
  int kept = 1;
  auto drop = [&](int r) {
    if (bulges) (*bulges)[kept - 1] = (*bulges)[r];
  };
  auto keep = [&](int r) {
    points[kept] = points[r];
    if (bulges) (*bulges)[kept] = (*bulges)[r];
    ++kept;
  };
  const int candidates = ring ? n : n - 1;
  for (int r = 1; r < candidates; ++r) {
    const Point& before = points[kept - 1];
    if (equal(points[r], before)) {
      drop(r);
      continue;
    }
    const bool last = ring && r == n - 1;
    // The point after the ring's last is the first kept after its start.
    const Point& after = !last ? points[r + 1] : kept >= 2 ? points[1] : points[r];
    if (!onSegment(points[r], before, after) || !straightAround(bulges, kept - 1, r, last)) {
      keep(r);
    } else if (last) {
      // The ring now starts and ends at the point before the one dropped.
      points[0] = points[kept - 1];
      if (bulges) (*bulges)[0] = (*bulges)[kept - 1];
    } else {
      drop(r);
    }
  }
  if (!ring) keep(n - 1);
  points.setLogicalLength(kept);
  if (bulges) bulges->setLogicalLength(kept);
}

struct Segment {
  AcGePoint2d from, to;
  double bulge = 0;
};

// The segment as a plane curve: its arc, or the straight line.
std::unique_ptr<AcGeCurve2d> curveOf(const Segment& s) {
  if (s.bulge != 0) return std::make_unique<AcGeCircArc2d>(s.from, s.to, s.bulge);
  return std::make_unique<AcGeLineSeg2d>(s.from, s.to);
}

// The bulge of the part of an arc segment from a to b, two points on it.
double partBulge(const Segment& arc, const AcGePoint2d& a, const AcGePoint2d& b) {
  if (arc.bulge == 0) return 0;
  const AcGePoint2d c = AcGeCircArc2d(arc.from, arc.to, arc.bulge).center();
  double a1 = M_Angle(c, a), a2 = M_Angle(c, b);
  if (arc.bulge < 0) {
    if (a1 < a2) a1 += 2 * M_PI;
    return -std::tan((a1 - a2) / 4);
  }
  if (a1 > a2) a2 += 2 * M_PI;
  return std::tan((a2 - a1) / 4);
}

// Where s crosses t away from s's end: the point and the bulges of s up to it and of t after it.
bool crossing(const Segment& s, const Segment& t, AcGePoint2d& at, double& sBulge, double& tBulge) {
  if (s.from.distanceTo(s.to) < kShortSegment || t.from.distanceTo(t.to) < kShortSegment)
    return false;
  std::unique_ptr<AcGeCurve2d> a = curveOf(s), b = curveOf(t);
  AcGeCurveCurveInt2d meet(*a, *b, AcGeTol(kCrossTolerance, kCrossTolerance));
  int found = -1;
  for (int k = 0; k < std::min(meet.numIntPoints(), 2) && found < 0; ++k)
    if (meet.intPoint(k).distanceTo(s.to) > kCrossTolerance) found = k;
  if (found < 0) return false;
  at = meet.intPoint(found);
  sBulge = partBulge(s, s.from, at);
  tBulge = partBulge(t, at, t.to);
  return true;
}

}  // namespace

int M_CheckBorder(AcGePoint2dArray points) {
  return points.length() >= 3 && acgiIsValidClipBoundary(points) ? 1 : 0;
}

int M_CheckBorder(AcGePoint3dArray points) {
  AcGePoint2dArray flat;
  for (const AcGePoint3d& p : points) flat.append(AcGePoint2d(p.x, p.y));
  return M_CheckBorder(flat);
}

int M_CheckBorder(AcGePoint2dArray points, AcGeDoubleArray bulges) {
  if (points.length() < 2 || points.length() != bulges.length()) return 0;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) outline.addVertexAt(i, points[i], bulges[i]);
  outline.setConstantWidth(0);
  AcGePoint2dArray subdivided;
  if (!M_GetArcPlineVertex(&outline, 1.0, subdivided)) return 0;
  return M_CheckBorder(subdivided);
}

void M_DelPLineRepeatPts(AcGePoint2dArray& points) { delRepeatPts(points, nullptr); }

void M_DelPLineRepeatPts(AcGePoint3dArray& points) { delRepeatPts(points, nullptr); }

void M_DelPLineRepeatPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  if (points.length() < 2 || points.length() != bulges.length()) return;
  delRepeatPts(points, &bulges);
}

void M_DelSelfInterPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  const int n = points.length();
  if (n <= 1 || bulges.length() != n) return;
  auto next = [n](int i) { return i + 1 >= n - 1 ? 0 : i + 1; };
  auto segmentOf = [&](int i) { return Segment{points[i], points[next(i)], bulges[i]}; };
  AcGePoint2dArray keptPoints;
  AcGeDoubleArray keptBulges;
  bool resumed = false;
  Segment rest;
  for (int i = 0; i < n;) {
    Segment s = resumed ? rest : segmentOf(i);
    resumed = false;
    const int lastCompared = i == 0 ? n - 3 : n - 1;
    int crossed = -1;
    for (int j = i + 1; j <= lastCompared; ++j) {
      const Segment t = segmentOf(j);
      AcGePoint2d at;
      double sBulge = 0, tBulge = 0;
      if (!crossing(s, t, at, sBulge, tBulge)) continue;
      s.bulge = sBulge;
      rest = Segment{at, t.to, tBulge};
      resumed = true;
      crossed = j;
      break;
    }
    keptPoints.append(s.from);
    keptBulges.append(s.bulge);
    i = crossed >= 0 ? crossed : i + 1;
  }
  points = keptPoints;
  bulges = keptBulges;
}
