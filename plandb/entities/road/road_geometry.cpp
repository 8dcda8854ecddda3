// The road's lines as geometry: exchanged with plan polylines, sampled into points (arcs by
// chords), measured for length and area.
#include <algorithm>
#include <cmath>

#include "host/db/polyline.h"
#include "host/ge/circarc3d.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/points.h"

namespace {

using plandb::road::isUsable;
using plandb::road::kLineCount;
using plandb::road::kLines;

// Below this a segment is treated as straight, which also keeps planArc from dividing by a bulge
// near 0.
constexpr double kStraight = 1e-7;
constexpr int kMostArcSamples = 50;
constexpr double kLeastDisplayStep = 0.2;

// The plan arc of a segment with a bulge that is not 0: centre, radius, start angle and signed
// sweep (counter-clockwise positive).
struct PlanArc {
  AcGePoint2d centre;
  double radius, start, sweep;
};

// The bulge is the tangent of a quarter of the sweep. From (0,0) to (2,0) with bulge 1, the centre
// is (1,0), the radius 1 and the sweep pi, passing through (1,-1). A bulge of 0 would divide by
// zero.
PlanArc planArc(const AcGePoint3d& from, const AcGePoint3d& to, double bulge) {
  const AcGePoint2d a(from.x, from.y), b(to.x, to.y);
  const AcGeVector2d chord = b - a;
  const double c = chord.length();
  const AcGeVector2d left = c > 0 ? AcGeVector2d(-chord.y, chord.x) / c : AcGeVector2d();
  const AcGePoint2d centre = a + chord / 2 + left * (c * (1 - bulge * bulge) / (4 * bulge));
  const AcGeVector2d toStart = a - centre;
  return {centre, toStart.length(), std::atan2(toStart.y, toStart.x), 4 * std::atan(bulge)};
}

}  // namespace

// The result is a plan copy that the caller owns: z is dropped and the widths are 0. Unusable
// lists give null.
std::unique_ptr<AcDbPolyline> AcdbPxaxgRoad::M_GetPline(const AcGePoint3dArray& points,
                                                        const AcGeDoubleArray& bulges) const {
  if (!isUsable(points, bulges)) return nullptr;
  auto pline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulges[i],
                       0, 0);
  return pline;
}

std::unique_ptr<AcDbPolyline> AcdbPxaxgRoad::M_GetRoadPline(int line) const {
  assertReadEnabled();
  if (line < 0 || line >= kLineCount) return nullptr;
  const auto& l = kLines[line];
  return M_GetPline(data().*l.points, data().*l.bulges);
}

// Heights are lost: every stored point gets z 0. Vertices that cannot be read are left out, and
// fewer than two remaining points return 0.
int AcdbPxaxgRoad::M_SetRoadPline(int line, const AcDbPolyline& pline) {
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  for (unsigned i = 0; i < pline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    if (pline.getPointAt(i, p) != Acad::eOk || pline.getBulgeAt(i, bulge) != Acad::eOk) continue;
    points.append(AcGePoint3d(p.x, p.y, 0));
    bulges.append(bulge);
  }
  if (points.length() < 2 || line < 0 || line >= kLineCount) return 0;
  // Asked for only after the checks, so rejected input leaves the road unopened for change and
  // unmodified.
  assertWriteEnabled();
  fields().*kLines[line].points = std::move(points);
  fields().*kLines[line].bulges = std::move(bulges);
  return 1;
}

// Appends the points after start, which the caller must already have added. The result tells
// whether arc samples were added: a straight segment appends its end and still returns 0.
int AcdbPxaxgRoad::M_GetPtsbyTwoPt(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                   AcGePoint3dArray& out) const {
  if (std::fabs(bulge) < kStraight) {
    out.append(end);
    return 0;
  }
  const PlanArc arc = planArc(start, end, bulge);
  const double length = arc.radius * std::fabs(arc.sweep);
  const double step = length < 10 ? length * 0.1 : 1.0;
  // An arc 25.7 long has step 1 and n = 25, so 24 points are appended, the last being the end.
  // Arcs shorter than 10 use a tenth of their length, and a zero length gives n = 0.
  const int n = step > 0 ? std::min(kMostArcSamples, static_cast<int>(length / step)) : 0;
  int added = 0;
  for (int h = 1; h < n; ++h) {
    const double t = static_cast<double>(h) / (n - 1);
    const double angle = arc.start + arc.sweep * t;
    // The last sample is the end point itself.
    const AcGePoint3d p = h == n - 1 ? end
                                     : AcGePoint3d(arc.centre.x + arc.radius * std::cos(angle),
                                                   arc.centre.y + arc.radius * std::sin(angle),
                                                   start.z + (end.z - start.z) * t);
    out.append(p);
    ++added;
  }
  return added > 0 ? 1 : 0;
}

// Bulge k belongs to the segment from point k to k + 1, so the last bulge is not used. Samples are
// added behind whatever out already holds.
int AcdbPxaxgRoad::M_GetPlinePts(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                                 AcGePoint3dArray& out) const {
  if (!isUsable(points, bulges)) return 0;
  out.append(points.first());
  for (int k = 0; k + 1 < points.length(); ++k)
    M_GetPtsbyTwoPt(points[k], points[k + 1], bulges[k], out);
  return 1;
}

int AcdbPxaxgRoad::M_GetVertexs(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                                double step, AcGePoint3dArray& out) const {
  if (!isUsable(points, bulges)) return 0;
  // Keeps a zero, negative or tiny step from dividing badly or flooding the list with samples.
  step = std::max(step, kLeastDisplayStep);
  AcGePoint3dArray samples;
  for (int k = 0; k + 1 < points.length(); ++k) {
    const AcGePoint3d& a = points[k];
    const AcGePoint3d& b = points[k + 1];
    if (bulges[k] == 0) {
      samples.append(a);
      samples.append(b);
      continue;
    }
    const double c = std::hypot(b.x - a.x, b.y - a.y);
    // The arc's middle lies off the chord's middle, to the right for a positive bulge.
    const AcGePoint3d chordMiddle((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    AcGePoint3d middle;
    // The arc's height over its chord is bulge times half the chord: for (0,0) to (2,0) with bulge
    // 1 the middle becomes (1,-1).
    M_Polar(chordMiddle, M_Angle(a, b) + M_PI / 2, -bulges[k] * c / 2, middle);
    const AcGeCircArc3d arc(a, middle, b);
    const int n = std::min(kMostArcSamples, static_cast<int>(arc.length() / step));
    AcGePoint3dArray onArc;
    arc.getSamplePoints(n + 1, onArc);
    samples.append(onArc);
  }
  // Neighbouring segments both add the vertex they share, so repeats have to go before the points
  // are counted.
  M_DelPLineRepeatPts(samples);
  if (samples.length() < 2) return 0;
  out.append(samples);
  return 1;
}

// Leaves length untouched when the centre line is unusable, which is why M_GetArea sets it to 0
// first.
void AcdbPxaxgRoad::M_GetRoadLength(double& length) const {
  const std::unique_ptr<AcDbPolyline> centre = M_GetPline(data().cenpts, data().cenbugs);
  double end = 0, distance = 0;
  if (centre && centre->getEndParam(end) == Acad::eOk &&
      centre->getDistAtParam(end, distance) == Acad::eOk)
    length = distance;
}

void AcdbPxaxgRoad::M_GetRoadArea(const AcGePoint3dArray& points, const AcGeIntArray& faces,
                                  double& area) const {
  // Faces as read from a file may hold anything: a face that runs past the list ends the walk,
  // and one with an index outside the points counts nothing.
  for (int at = 0; at < faces.length();) {
    const int n = faces[at];
    // Compares with what is left of the list instead of adding n to the position, so a huge count
    // cannot overflow.
    if (n < 0 || n > faces.length() - at - 1) return;
    if (n > 2) {
      AcDbPolyline polygon;
      bool inside = true;
      for (int k = 0; k < n && inside; ++k) {
        const int index = faces[at + 1 + k];
        inside = index >= 0 && index < points.length();
        if (inside)
          polygon.addVertexAt(static_cast<unsigned>(k),
                              AcGePoint2d(points[index].x, points[index].y));
      }
      polygon.setClosed(true);
      double a = 0;
      // Adds to the caller's total, so several regions can be summed by repeated calls.
      if (inside && polygon.getArea(a) == Acad::eOk) area += a;
    }
    at += n + 1;
  }
}

// Measures the fill polygons and not the shells, so it reflects the road as of the last M_CalMesh
// or file read.
void AcdbPxaxgRoad::M_GetArea(double& length, double& area) const {
  assertReadEnabled();
  length = 0;
  area = 0;
  M_GetRoadLength(length);
  M_GetRoadArea(data().zxfillpts, data().zxfillfaces, area);
  M_GetRoadArea(data().bxfillpts, data().bxfillfaces, area);
  // Only the area is halved, after both regions are summed: 3000 becomes 1500 while the length
  // stays whole.
  if (data().outerflg) area /= 2;
}
