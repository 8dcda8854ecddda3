// The parcel's setback line: every outline edge moved inward by its own setback distance, the
// corners where neighbouring moved edges meet, and the loops that their crossings close cut away.
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/ge/region_outline.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/repeated_points.h"

namespace {

// Serves two measures: the distance below which points count as the same, and the bulge below
// which an edge counts as straight.
constexpr double kNear = 0.0001;
constexpr double kNoDistances = 0.001;
// Arcs are sampled about once per this length up to the cap below: a length of 10 gives 20 points,
// while a length of 40 would give 80 and is held to 50.
constexpr double kArcStep = 0.5;
constexpr int kMostArcPoints = 50;
constexpr double kExplodedWidth = 1.2;

// Perimeter of the points as a closed polygon.
double perimeter(const AcGePoint2dArray& ring) {
  double sum = 0;
  // The remainder joins the last point back to the first. An empty ring skips the loop and gives
  // 0, which M_DelArrayInter relies on when nothing is cut off.
  for (int i = 0; i < ring.length(); ++i) sum += ring[i].distanceTo(ring[(i + 1) % ring.length()]);
  return sum;
}

// The line p-q moved to the left of its direction by `offset`, as two points.
void movedEdge(const AcGePoint3d& p, const AcGePoint3d& q, double offset, AcGePoint3d& from,
               AcGePoint3d& to) {
  // A quarter turn added to the direction points left. For p (0,0), q (10,0) and offset 2 the
  // result runs from (0,2) to (10,2); a negative offset moves the line to the right instead.
  const double side = M_Angle(p, q) + M_PI / 2;
  M_Polar(p, side, offset, from);
  M_Polar(q, side, offset, to);
}

}  // namespace

int AcdbPxaLand::M_HasNoDists() const {
  assertReadEnabled();
  double sum = 0;
  // Absolute values keep distances of opposite sign, such as 3 and -3, from cancelling out and
  // hiding a real setback.
  for (double d : m_offdists) sum += std::fabs(d);
  return sum < kNoDistances ? 1 : 0;
}

// Turns the outline into straight steps. The z of a sample is no height: it carries the setback
// distance of the edge that starts there, which M_GetBackLine reads back.
int AcdbPxaLand::M_GetPlinePts(AcGePoint3dArray& samples) const {
  assertReadEnabled();
  const int n = m_outpts.length();
  if (n < 2 || m_outbulges.length() != n || m_offdists.length() != n) return 0;
  samples.removeAll();
  for (int i = 0; i < n; ++i) {
    const double d = m_offdists[i];
    const AcGePoint2d& p = m_outpts[i];
    // The last point is taken as it is, so reading m_outpts[i + 1] below stays inside the array.
    if (std::fabs(m_outbulges[i]) < kNear || i == n - 1) {
      samples.append(AcGePoint3d(p.x, p.y, d));
      continue;
    }
    OutlineArc arc;
    // An arc whose radius does not exceed its setback would shrink to nothing or turn over, so it
    // is treated as its chord: radius 5 with distance 6 gives one sample.
    if (!bulgeArc(p, m_outpts[i + 1], m_outbulges[i], arc) || arc.radius <= d) {
      samples.append(AcGePoint3d(p.x, p.y, d));
      continue;
    }
    const int k = std::min(static_cast<int>(arc.length() / kArcStep), kMostArcPoints);
    // j / k stays below 1, so the arc's end point is left to the next vertex, which adds it with
    // its own distance.
    for (int j = 0; j < k; ++j) {
      const AcGePoint2d at = arc.pointAt(arc.sweep * j / k);
      samples.append(AcGePoint3d(at.x, at.y, d));
    }
  }
  return samples.isEmpty() ? 0 : 1;
}

// Moves the two edges at each sample and takes the point where they meet as the new corner.
// `samples` is passed by value because a repeated closing point is removed from it.
int AcdbPxaLand::M_GetBackLine(AcGePoint3dArray samples, AcGePoint2dArray& ring) const {
  if (samples.length() < 3) return 0;
  if (samples.first().distanceTo(samples.last()) < kNear) samples.removeLast();
  // The inside lies to the left of a counter-clockwise outline and to the right of a clockwise
  // one, so the sign turns the offset inward for both.
  const double s = M_PolyIsClockWise(samples) ? -1.0 : 1.0;
  ring.removeAll();
  int met = 0;
  const int n = samples.length();
  for (int i = 0; i < n; ++i) {
    // For i = 0 and n = 4 the neighbours are samples 3 and 1. The edge into `c` uses the distance
    // held by `p` and the edge out of it the one held by `c`, as a distance belongs to the edge's
    // start.
    const AcGePoint3d& p = samples[(i + n - 1) % n];
    const AcGePoint3d& c = samples[i];
    const AcGePoint3d& q = samples[(i + 1) % n];
    AcGePoint3d a1, a2, b1, b2, corner;
    movedEdge(p, c, s * p.z, a1, a2);
    movedEdge(c, q, s * c.z, b1, b2);
    if (!M_Inters(a1, a2, b1, b2, 0, corner)) continue;
    // Set before the inside test, so the result can be 1 while `ring` stays empty because the
    // corners all failed that test.
    met = 1;
    if (M_PtInPolygon(AcGePoint2d(corner.x, corner.y), samples) > 0)
      ring.append(AcGePoint2d(corner.x, corner.y));
  }
  return met;
}

int AcdbPxaLand::M_DelInterPts(AcGePoint2dArray& ring) const {
  // Works on a copy: the early returns leave `ring` as it was passed in.
  AcGePoint2dArray p = ring;
  M_DelPlineMultPts(p);
  if (p.length() < 3) return 0;
  if (p.first().distanceTo(p.last()) < kNear) p.removeLast();
  if (p.length() < 3) return 0;
  const int n = p.length();
  AcGePoint2dArray crossings;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      // Neighbouring edges share a vertex and would always seem to cross. Starting at i + 2 skips
      // the next edge, and this skips the pair of first and last: with n = 5, edge 0 is tested
      // against 2 and 3 but not 4.
      if (i == 0 && j == n - 1) continue;
      AcGePoint2d at;
      if (M_Inters(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], 1, at)) crossings.append(at);
    }
  }
  // All crossings become vertices before any loop is cut, because M_DelArrayInter finds a crossing
  // by its vertices. Each normally goes in twice, once on either edge that passes through it.
  for (const AcGePoint2d& at : crossings) M_AddPointToArray(at, p);
  for (const AcGePoint2d& at : crossings) M_DelArrayInter(at, p);
  M_DelSmallAnglePts(p);
  ring = p;
  return 0;
}

int AcdbPxaLand::M_AddPointToArray(AcGePoint2d point, AcGePoint2dArray& ring) const {
  int inserted = 0;
  for (int i = 0; i < ring.length(); ++i) {
    const AcGePoint2d a = ring[i];
    const AcGePoint2d b = ring[(i + 1) % ring.length()];
    const double toA = point.distanceTo(a), toB = point.distanceTo(b), span = a.distanceTo(b);
    // On the segment the two partial distances add up to its length: for (0,0) to (10,0), point
    // (4,0) gives 4 + 6 - 10 = 0. After an insertion the next edge starts at the point itself, so
    // toA is 0 and it is not inserted again.
    if (toA > 0 && toB > 0 && span > 0 && std::fabs(toA + toB - span) < kNear) {
      ring.insertAt(i + 1, point);
      inserted = 1;
    }
  }
  return inserted;
}

int AcdbPxaLand::M_DelArrayInter(AcGePoint2d point, AcGePoint2dArray& ring) const {
  int first = -1, second = -1;
  for (int i = 0; i < ring.length() && second < 0; ++i) {
    if (point.distanceTo(ring[i]) >= kNear) continue;
    (first < 0 ? first : second) = i;
  }
  AcGePoint2dArray a, b;
  for (int i = 0; i < ring.length(); ++i) {
    // Splits the ring at the two visits to the crossing. With visits at 1 and 4 in a ring of 7,
    // `b` gets 2, 3, 4 and `a` gets 0, 1, 5, 6, so either part keeps the crossing once. With fewer
    // than two visits, as after an earlier cut, `b` stays empty.
    const bool inB = second >= 0 && i > first && i <= second;
    (inB ? b : a).append(ring[i]);
  }
  // The part with the longer perimeter is taken as the setback line and the other as the loop to
  // drop; areas are not compared.
  ring = perimeter(a) > perimeter(b) ? a : b;
  return 1;
}

// Small angles are kept as they are.
int AcdbPxaLand::M_DelSmallAnglePts(AcGePoint2dArray&) const { return 1; }

int AcdbPxaLand::M_DrawBackLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (M_HasNoDists()) return 0;
  AcGePoint3dArray samples;
  M_GetPlinePts(samples);
  M_DelPlineMultPts(samples);
  AcGePoint2dArray ring;
  // The results of these steps are not read. If sampling fails, fewer than 3 samples leave `ring`
  // empty and the length test below ends the drawing.
  M_GetBackLine(samples, ring);
  M_DelInterPts(ring);
  if (ring.length() < 2) return 0;
  auto line = std::make_unique<AcDbPolyline>(ring.length());
  for (int i = 0; i < ring.length(); ++i) line->addVertexAt(i, ring[i]);
  line->setClosed(true);
  if (draw) {
    line->setConstantWidth(0);
    draw->subEntityTraits().setColor(AcCmEntityColor::kACIforeground);
    draw->subEntityTraits().setSelectionMarker(0);
    draw->geometry().pline(*line);
    return 1;
  }
  line->setConstantWidth(kExplodedWidth);
  line->setLayer(M_GetLayerText(CString(L"HX-BACK"), 1).GetString());
  pieces.append(line.release());
  return 1;
}
