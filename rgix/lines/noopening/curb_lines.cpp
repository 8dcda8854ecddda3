/*
 * Brings polylines, lines and arcs into one form, a list of vertices, joins the pieces whose ends
 * meet and measures along the result. CurbLineOf makes the form, JoinCurbLines shrinks a list of
 * such lines in place by trying JoinPlines on pairs, and ReversePline turns a piece that runs the
 * wrong way. SampleStretch then gives points along part of a line and PointsLength their length. A
 * vertex's bulge belongs to the segment that starts there, a rule that reversing and joining both
 * have to keep.
 */
#include "rgix/lines/noopening/curb_lines.h"

#include <algorithm>
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/arc_bulge.h"
#include "host/ge/line2d.h"

namespace rgix {
namespace {

constexpr double kJoinTolerance = 0.001;
constexpr int kMostArcSamples = 50;

bool near(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < kJoinTolerance; }

// The bulge of an arc entity's counter-clockwise sweep.
double arcBulge(const AcDbArc* arc) {
  // An arc across angle 0 has an end below its start: from 270 to 0 degrees becomes 270 to 360, a
  // sweep of 90 and a bulge of tan(22.5 degrees) = 0.414.
  double end = arc->endAngle();
  if (end < arc->startAngle()) end += 2 * M_PI;
  return std::tan((end - arc->startAngle()) / 4);
}

// The points of segment i after its start point.
void sampleSegment(const CurbLine& line, int i, AcGePoint2dArray& points) {
  const CurbVertex& start = line.vertices[i];
  const AcGePoint2d& end = line.vertices[i + 1].point;
  AcGeCircArc2d arc;
  if (!line.arcAt(i, arc)) {
    points.append(end);
    return;
  }
  const double sweep = pxaSweepOfBulge(start.bulge);
  const double length = arc.radius() * std::fabs(sweep);
  // About one point per unit of length, at most 50: a quarter circle of radius 10 is 15.7 long and
  // gets 15, one of radius 100 is 157 long and gets 50.
  const int m = std::min(static_cast<int>(length), kMostArcSamples);
  // k starts at 1 because the start point is already in the list from the segment before; k = m
  // turns by the whole sweep and lands on the end.
  for (int k = 1; k <= m; ++k) points.append(pxaTurned(start.point, arc.center(), sweep * k / m));
}

}  // namespace

// False for a straight segment and for the last vertex, which has no next one, so callers can
// treat false as "go straight to the end point".
bool CurbLine::arcAt(int i, AcGeCircArc2d& arc) const {
  if (i < 0 || i + 1 >= count() || vertices[i].bulge == 0) return false;
  arc.set(vertices[i].point, vertices[i + 1].point, vertices[i].bulge);
  return arc.radius() > 0;
}

bool CurbLineOf(const AcDbEntity* entity, CurbLine& line) {
  // Cleared first, so an entity of another kind leaves an empty line and not the previous content.
  line = CurbLine{};
  if (auto* pline = AcDbPolyline::cast(entity)) {
    for (unsigned i = 0; i < pline->numVerts(); ++i) {
      CurbVertex v;
      pline->getPointAt(i, v.point);
      pline->getBulgeAt(i, v.bulge);
      pline->getWidthsAt(i, v.startWidth, v.endWidth);
      line.vertices.push_back(v);
    }
    line.closed = pline->isClosed();
    return true;
  }
  if (auto* segment = AcDbLine::cast(entity)) {
    line.vertices = {{segment->startPoint().convert2d()}, {segment->endPoint().convert2d()}};
    return true;
  }
  if (auto* arc = AcDbArc::cast(entity)) {
    AcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    line.vertices = {{start.convert2d(), arcBulge(arc)}, {end.convert2d()}};
    return true;
  }
  return false;
}

CurbLine ReversePline(const CurbLine& line) {
  CurbLine reversed;
  reversed.closed = line.closed;
  const int n = line.count();
  for (int j = 0; j < n; ++j) {
    CurbVertex v = line.vertices[n - 1 - j];
    // The bulge moves to the other end of its segment and changes sign, as the arc is now run
    // backwards. With bulges b0, b1, b2 on three vertices the result is -b1, -b0, 0.
    v.bulge = n - 2 - j >= 0 ? -line.vertices[n - 2 - j].bulge : 0;
    reversed.vertices.push_back(v);
  }
  return reversed;
}

bool JoinPlines(CurbLine& first, const CurbLine& second) {
  if (first.vertices.empty() || second.vertices.empty()) return false;
  const AcGePoint2d s1 = first.vertices.front().point, e1 = first.vertices.back().point;
  const AcGePoint2d s2 = second.vertices.front().point, e2 = second.vertices.back().point;
  auto& v = first.vertices;
  // The first line keeps its direction and the second is reversed where needed, so that its near
  // end comes to the joint. Both meeting vertices stay in the list, and the counts simply add up.
  if (near(s1, s2)) {
    const CurbLine r = ReversePline(second);
    v.insert(v.begin(), r.vertices.begin(), r.vertices.end());
  } else if (near(s1, e2)) {
    v.insert(v.begin(), second.vertices.begin(), second.vertices.end());
  } else if (near(e1, s2)) {
    v.insert(v.end(), second.vertices.begin(), second.vertices.end());
  } else if (near(e1, e2)) {
    const CurbLine r = ReversePline(second);
    v.insert(v.end(), r.vertices.begin(), r.vertices.end());
  } else {
    return false;
  }
  return true;
}

void JoinCurbLines(std::vector<CurbLine>& lines) {
  std::vector<bool> taken(lines.size(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (taken[i]) continue;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      // Pieces passed over earlier may touch the grown line. With 0-1, 2-3 and 1-2, the second
      // fails at first, the third joins, and the new scan then takes the second.
      if (taken[j] || !JoinPlines(lines[i], lines[j])) continue;
      taken[j] = true;
      j = i;  // scan the rest again for the grown line
    }
  }
  // The remaining lines move forward in their old order. `kept` is never ahead of i, so no line is
  // overwritten before it has been looked at; the test avoids moving a line onto itself.
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (taken[i]) continue;
    if (kept != i) lines[kept] = std::move(lines[i]);
    ++kept;
  }
  lines.resize(kept);
}

bool IsPlineClosed(const CurbLine& line) {
  if (line.closed) return true;
  // A line of one vertex counts as closed, its first and last being the same; an empty one does
  // not.
  return line.count() > 0 && near(line.vertices.front().point, line.vertices.back().point);
}

bool ArcTangentPoint(const AcGeCircArc2d& arc, AcGePoint2d& point) {
  const AcGePoint2d s = arc.startPoint(), e = arc.endPoint(), c = arc.center();
  // A tangent is at right angles to the radius at its end. For centre 0,10 and ends -10,10 and 0,0
  // they cross at -10,0; for a half circle they are parallel and the result is false.
  const AcGeLine2d atStart(s, (s - c).perpVector()), atEnd(e, (e - c).perpVector());
  return atStart.intersectWith(atEnd, point);
}

bool ArcMiddleTowardsTangents(const AcGeCircArc2d& arc, AcGePoint2d& middle) {
  AcGePoint2d p;
  if (!ArcTangentPoint(arc, p)) return false;
  AcGeVector2d towards = p - arc.center();
  if (towards.length() == 0) return false;
  // One radius from the centre towards the crossing: centre 1000,10 and crossing 1010,0 give about
  // 1007.07,2.93.
  middle = arc.center() + towards.normalize() * arc.radius();
  return true;
}

bool SampleStretch(const CurbLine& line, int a, int b, AcGePoint2dArray& points) {
  const int n = line.count();
  if (n < 2 || a == b || a < 0 || b < 0 || a >= n || b >= n) return false;
  // The stretch runs over the end of the list: with 5 vertices, 3 to 1 gives 3, 4, 0, 1. A half
  // that would start and end on the same vertex returns false and adds nothing, so one successful
  // half is enough.
  if (a > b) {
    const bool head = SampleStretch(line, a, n - 1, points);
    const bool tail = SampleStretch(line, 0, b, points);
    return head || tail;
  }
  points.append(line.vertices[a].point);
  for (int i = a; i < b; ++i) sampleSegment(line, i, points);
  return true;
}

// Adds up the chords, so an arc comes out slightly short: 15 chords on a quarter circle of radius
// 10 give 15.701 for 15.708. Fewer than two points give 0.
double PointsLength(const AcGePoint2dArray& points) {
  double length = 0;
  for (int i = 1; i < points.length(); ++i) length += points[i - 1].distanceTo(points[i]);
  return length;
}

}  // namespace rgix
