/*
 * Turns the stored vertices, bulges, trims and bend points of a path into the lines that are drawn
 * and measured. buildLines makes the centre line, from bulges or a spline, and offsets it into two
 * sides. outlines starts from that result and, while the bends are shown, cuts the sides and adds
 * the bend arcs; outlineLoop then closes the lines into one ring, which areaOf measures. The
 * functions report failure by returning false, and callers test drawable() as well before using
 * the lines.
 */
#include "plandb/entities/site/path/path_geometry.h"

#include <algorithm>
#include <cmath>

#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/ge/circarc3d.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/counts.h"
#include "plandb/helpers/points.h"

namespace plandb::path {
namespace {

constexpr double kQuarter = M_PI / 2;

// pieces + 1 points from first to last along the arc through middle, or along the straight line
// when the three points are collinear.
void appendArcPoints(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last,
                     int pieces, AcGePoint3dArray& points) {
  const AcGeCircArc3d arc(first, middle, last);
  for (int k = 0; k <= pieces; ++k) {
    // pieces must be at least 1, as it is the divisor. A radius of 0 marks three collinear points,
    // for which the straight line is divided instead.
    const double share = static_cast<double>(k) / pieces;
    if (arc.radius() > 0)
      points.append(arc.evalPoint(arc.startAng() + share * (arc.endAng() - arc.startAng())));
    else
      points.append(first + (last - first) * share);
  }
}

double arcLength(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last) {
  const AcGeCircArc3d arc(first, middle, last);
  return arc.radius() > 0 ? arc.radius() * (arc.endAng() - arc.startAng()) : first.distanceTo(last);
}

AcGePoint3d atHeight(AcGePoint3d p, double z) {
  p.z = z;
  return p;
}

}  // namespace

// The bulge of the last vertex is not used, because the line is open and no segment starts there.
// Points are appended to the caller's array only on success.
bool centreFromBulges(const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges, double step,
                      AcGePoint3dArray& points) {
  if (bulges.length() != vertices.length() || vertices.length() < 2) return false;
  const double chord = std::max(step, kLeastChordStep);
  AcGePoint3dArray line;
  for (int i = 0; i + 1 < vertices.length(); ++i) {
    const AcGePoint3d &a = vertices[i], &b = vertices[i + 1];
    const double bulge = bulges[i];
    if (bulge == 0) {
      // Both ends are added, so inner vertices appear twice, as they do between arcs.
      // M_DelPLineRepeatPts removes the repeats below; left in, they would give buildLines
      // segments without a direction.
      line.append(a);
      line.append(b);
      continue;
    }
    const double c = M_PlanDistance(a, b), angle = M_Angle(a, b);
    AcGePoint3d mid, top;
    M_Polar(a, angle, c / 2, mid);
    // A bulge is the tangent of a quarter of the arc's angle, which makes the arc's height bulge *
    // c / 2. The minus sign puts a positive bulge to the right of the chord: from (0,0) to (10,0)
    // with bulge 1, top is (5,-5) and the arc is a half circle.
    M_Polar(mid, angle + kQuarter, -bulge * c / 2, top);
    top.z = (a.z + b.z) / 2;
    appendArcPoints(a, top, b, boundedCount(arcLength(a, top, b) / chord, 1, kMostArcPieces), line);
  }
  M_DelPLineRepeatPts(line);
  if (line.length() < 2) return false;
  points.append(line);
  return true;
}

bool centreFromSpline(const AcGePoint3dArray& vertices, AcGePoint3dArray& points) {
  // Order 4 with a fit tolerance of 0 gives a cubic that passes through the vertices.
  const AcDbSpline spline(vertices, 4, 0.0);
  double endParam = 0, length = 0;
  if (spline.getEndParam(endParam) != Acad::eOk ||
      spline.getDistAtParam(endParam, length) != Acad::eOk || !(length > 0))
    return false;
  // Samples are spaced evenly by length, not by parameter. The loop stops one short of the end,
  // which is then taken from getEndPoint. A sample that cannot be evaluated is skipped.
  const int pieces = boundedCount(length / kSplinePiece, kLeastSplinePieces, kMostSplinePieces);
  for (int k = 0; k < pieces; ++k) {
    double param = 0;
    AcGePoint3d p;
    if (spline.getParamAtDist(k * length / pieces, param) == Acad::eOk &&
        spline.getPointAtParam(param, p) == Acad::eOk)
      points.append(p);
  }
  AcGePoint3d end;
  if (spline.getEndPoint(end) == Acad::eOk) points.append(end);
  return true;
}

// The results of the two centre functions are not checked here, so a true return does not by
// itself promise usable lines; that is why callers also ask drawable().
bool buildLines(const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges, double width,
                Lines& lines) {
  if (vertices.length() < 2) return false;
  AcGePoint3dArray centre;
  if (bulges.length() == vertices.length())
    centreFromBulges(vertices, bulges, kCentreStep, centre);
  else
    centreFromSpline(vertices, centre);
  AcGePoint3dArray leftPieces, rightPieces;
  for (int i = 0; i + 1 < centre.length(); ++i) {
    const double angle = M_Angle(centre[i], centre[i + 1]);
    for (const AcGePoint3d* p : {&centre[i], &centre[i + 1]}) {
      AcGePoint3d left, right;
      M_Polar(*p, angle + kQuarter, width / 2, left);
      M_Polar(*p, angle - kQuarter, width / 2, right);
      leftPieces.append(left);
      rightPieces.append(right);
    }
  }
  AcGePoint3dArray left, right;
  M_GetExtendPts(leftPieces, left);
  M_GetExtendPts(rightPieces, right);
  // Each segment gave two offset points per side, and the joining must bring them back to one per
  // centre point: 3 centre points give 4 offsets, then 3 joined points. Otherwise the three lines
  // would not match index by index, and lines is left untouched.
  if (left.length() != centre.length() || right.length() != centre.length()) return false;
  lines.left = std::move(left);
  lines.centre = std::move(centre);
  lines.right = std::move(right);
  return true;
}

void appendArc(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last,
               AcGePoint3dArray& points) {
  appendArcPoints(first, middle, last, kBendArcPoints - 1, points);
}

double lengthOf(const AcGePoint3dArray& line) {
  double length = 0;
  for (int i = 1; i < line.length(); ++i) length += line[i - 1].distanceTo(line[i]);
  return length;
}

bool pointAtDistance(const AcGePoint3dArray& line, double distance, AcGePoint3d& point) {
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (line.length() < 2 || !(distance >= 0)) return false;
  double h = 0;
  for (int i = 1; i < line.length(); ++i) {
    const double c = line[i - 1].distanceTo(line[i]);
    // For segments of 4 and 6 and a distance of 7, the second segment is reached with h = 4 and
    // the point lies 3 along it. A distance beyond the end returns false and leaves point alone.
    if (distance <= h + c) {
      M_GetLinePtbyDist(line[i - 1], line[i], distance - h, point);
      return true;
    }
    h += c;
  }
  return false;
}

bool sideBends(const AcGePoint3dArray& side, double radius, int direction, SideBends& bends) {
  if (side.length() < 2) return false;
  AcGePoint3d s, e;
  if (!pointAtDistance(side, radius / 2, s) ||
      !pointAtDistance(side, lengthOf(side) - radius / 2, e))
    return false;
  const AcGePoint3d &f = side.first(), &g = side.last();
  const double a1 = M_Angle(f, s), a2 = M_Angle(e, g);
  // The bend is a quarter circle that touches the side at the trim distance. For radius 10,
  // measured along and out from the side's first point, it runs from (0,10) through (5,1.34) to
  // (10,0), where 1.34 is t. A direction of 1 turns to the left of the side's course, -1 to the
  // right.
  const double t = (1 - std::sqrt(3.0) / 2) * radius, turn = direction * kQuarter;
  M_Polar(f, a1 + turn, radius, bends.outerStart);
  M_Polar(s, a1 + turn, t, bends.midStart);
  M_Polar(e, a2 + turn, t, bends.midEnd);
  M_Polar(g, a2 + turn, radius, bends.outerEnd);
  bends.trimStart = bends.trimEnd = radius;
  return true;
}

bool cutSide(AcGePoint3dArray& side, double fromStart, double fromEnd, AcGePoint3d& startTrim,
             AcGePoint3d& endTrim) {
  if (side.length() < 2) return false;
  const double start = fromStart, end = lengthOf(side) - fromEnd;
  AcGePoint3dArray cut;
  bool startFound = false, endFound = false;
  AcGePoint3d first, last;
  double h = 0;
  for (int i = 0; i + 1 < side.length() && !endFound; ++i) {
    const AcGePoint3d &p0 = side[i], &p1 = side[i + 1];
    const double c = p0.distanceTo(p1);
    if (!startFound) {
      // Start takes the near end of a segment and end takes the far one, so a cut exactly on a
      // vertex adds that vertex once. Sides of 10 and 10 trimmed by 3 and 4 give points at 3, 10
      // and 16.
      if (h <= start && start < h + c) {
        M_GetLinePtbyDist(p0, p1, start - h, first);
        cut.append(first);
        startFound = true;
      }
    } else {
      cut.append(p0);
    }
    if (startFound && h < end && end <= h + c) {
      M_GetLinePtbyDist(p0, p1, end - h, last);
      cut.append(last);
      endFound = true;
    }
    h += c;
  }
  // side is replaced only after both cuts are found; a start trim as long as the side, for
  // example, leaves it as it was.
  if (!startFound || !endFound) return false;
  side = std::move(cut);
  startTrim = first;
  endTrim = last;
  return side.length() > 1;
}

bool trimPoints(const AcGePoint3dArray& side, double fromStart, double fromEnd, AcGePoint3d& first,
                AcGePoint3d& second) {
  AcGePoint3d a, b;
  if (!pointAtDistance(side, fromStart, a) ||
      !pointAtDistance(side, lengthOf(side) - fromEnd, b))
    return false;
  first = a;
  second = b;
  return true;
}

// Measures on the full sides from buildLines, not on those from outlines, which may already be
// cut. If the right side fails, the left pair has been written already, so the array is valid only
// on true.
bool trimPointsOf(const PathData& d, std::array<AcGePoint3d, kTrims>& points) {
  Lines lines;
  if (!buildLines(d.vertices, d.bulges, d.width, lines) || !lines.drawable()) return false;
  return trimPoints(lines.left, d.trims[kLeftStart], d.trims[kLeftEnd], points[kLeftStart],
                    points[kLeftEnd]) &&
         trimPoints(lines.right, d.trims[kRightStart], d.trims[kRightEnd], points[kRightStart],
                    points[kRightEnd]);
}

bool outlines(const PathData& d, Lines& out) {
  Lines lines;
  if (!buildLines(d.vertices, d.bulges, d.width, lines) || !lines.drawable()) return false;
  // Cleared only after the lines are built, so a false return leaves the caller's lines unchanged.
  out = Lines();
  if (!d.viewarcflg) {
    out = std::move(lines);
    return true;
  }
  AcGePoint3d leftStart, leftEnd, rightStart, rightEnd;
  const bool cut =
      cutSide(lines.left, d.trims[kLeftStart], d.trims[kLeftEnd], leftStart, leftEnd) &&
      cutSide(lines.right, d.trims[kRightStart], d.trims[kRightEnd], rightStart, rightEnd);
  if (!cut) {
    out = std::move(lines);
    return true;
  }
  const auto& b = d.arcPoints;
  auto arc = [](const AcGePoint3d& from, const AcGePoint3d& through, const AcGePoint3d& to,
                double z, AcGePoint3dArray& side) {
    // The three points are brought to the height of the trim point, which keeps the bend level;
    // the stored z of the bend points has no effect here.
    appendArc(atHeight(from, z), atHeight(through, z), atHeight(to, z), side);
  };
  arc(b[kLeftStartOuter], b[kLeftStartMiddle], leftStart, leftStart.z, out.left);
  arc(b[kRightStartOuter], b[kRightStartMiddle], rightStart, rightStart.z, out.right);
  // Order matters, as each call appends: start arc, cut side, end arc. The centre line keeps its
  // full length.
  out.left.append(lines.left);
  out.centre = std::move(lines.centre);
  out.right.append(lines.right);
  arc(leftEnd, b[kLeftEndMiddle], b[kLeftEndOuter], leftEnd.z, out.left);
  arc(rightEnd, b[kRightEndMiddle], b[kRightEndOuter], rightEnd.z, out.right);
  return true;
}

// Goes along the left side, across the end through the centre line, back along the right side and
// across the start. Sides of 3 points give 3 + 1 + 3 + 1 + 1 = 9, the last repeating the first.
AcGePoint3dArray outlineLoop(const Lines& lines) {
  AcGePoint3dArray loop;
  if (!lines.drawable()) return loop;
  loop.append(lines.left);
  loop.append(lines.centre.last());
  for (int i = lines.right.length() - 1; i >= 0; --i) loop.append(lines.right[i]);
  loop.append(lines.centre.first());
  loop.append(lines.left.first());
  return loop;
}

bool areaOf(const PathData& d, double& area) {
  Lines lines;
  if (!outlines(d, lines)) return false;
  const AcGePoint3dArray loop = outlineLoop(lines);
  AcDbPolyline polygon;
  for (const AcGePoint3d& p : loop)
    polygon.addVertexAt(polygon.numVerts(), AcGePoint2d(p.x, p.y));
  double a = 0;
  if (polygon.getArea(a) != Acad::eOk) return false;
  area = a;
  return true;
}

}  // namespace plandb::path
