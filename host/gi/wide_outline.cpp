/*
 * Builds the fill loops of a wide polyline segment by segment. acgiWideOutlines makes a band
 * around each segment that has width and, between straight neighbours of equal constant width, a
 * wedge that fills the gap on the corner's outer side. Bands and wedges overlap, so each passes
 * through addCounterClockwise: with one common direction the windings add up under the non-zero
 * rule instead of cancelling.
 */
#include "host/gi/wide_outline.h"

#include <algorithm>
#include <cmath>

#include "host/gi/tessellate.h"

namespace {

// Twice the signed area of the loop seen along normal.
double turning(const std::vector<AcGePoint3d>& loop, const AcGeVector3d& normal) {
  AcGeVector3d sum;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    // The modulo joins the last point to the first. A unit square running counter-clockwise about
    // a unit normal gives 2, the reversed one -2.
    const AcGeVector3d a = loop[i].asVector(), b = loop[(i + 1) % loop.size()].asVector();
    sum += a.crossProduct(b);
  }
  return sum.dotProduct(normal);
}

void addCounterClockwise(std::vector<AcGePoint3d> loop, const AcGeVector3d& normal,
                         std::vector<std::vector<AcGePoint3d>>& loops) {
  if (turning(loop, normal) < 0) std::reverse(loop.begin(), loop.end());
  loops.push_back(std::move(loop));
}

// A straight segment of one width > 0: its ends can be mitred to its neighbours.
bool joinable(const AcGiPlinePrimitive& p, std::size_t i) {
  // addJoin takes its directions from vertex to vertex, which match the segment's own direction at
  // the corner only without a bulge.
  return p.bulges[i] == 0 && p.startWidth(i) > 0 && p.startWidth(i) == p.endWidth(i);
}

std::vector<AcGePoint3d> band(const AcGiPlinePrimitive& p, std::size_t i, double deviation) {
  const std::size_t n = p.points.size();
  std::vector<AcGePoint3d> centre{p.points[i]};
  acgiAppendBulgePoints(p.points[i], p.points[(i + 1) % n], p.bulges[i], p.normal, deviation,
                        centre);
  const double startWidth = p.startWidth(i), endWidth = p.endWidth(i);
  std::vector<AcGePoint3d> left, right;
  for (std::size_t k = 0; k < centre.size(); ++k) {
    // The direction at a point runs from its predecessor to its successor; at either end the point
    // itself replaces the absent neighbour.
    const AcGePoint3d& before = centre[k == 0 ? 0 : k - 1];
    const AcGePoint3d& after = centre[k + 1 < centre.size() ? k + 1 : k];
    const AcGeVector3d along = (after - before).normal();
    const AcGeVector3d side = p.normal.crossProduct(along).normal();  // in the plane
    // Width follows the point's index along the centre line: from width 2 to 4 over five points,
    // the third has t = 0.5 and half = 1.5.
    const double t = centre.size() > 1 ? double(k) / double(centre.size() - 1) : 0;
    const double half = (startWidth * (1 - t) + endWidth * t) / 2;
    left.push_back(centre[k] + side * half);
    right.push_back(centre[k] - side * half);
  }
  // The right edge is appended backwards so that the loop runs up one side and down the other
  // without crossing itself.
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

// The wedge filling the outer side of the corner at vertex where segment `in` meets `out`:
// up to the crossing of the outer edges, or cut straight across when that lies too far out.
void addJoin(const AcGiPlinePrimitive& p, std::size_t in, std::size_t out,
             std::vector<std::vector<AcGePoint3d>>& loops) {
  const std::size_t n = p.points.size();
  const AcGePoint3d& vertex = p.points[out];
  const AcGeVector3d a = p.points[out] - p.points[in], b = p.points[(out + 1) % n] - vertex;
  // A repeated point gives no direction to offset from.
  if (a.isZeroLength() || b.isZeroLength()) return;
  const AcGeVector3d d0 = a.normal(), d1 = b.normal();
  const double turn = p.normal.normal().dotProduct(d0.crossProduct(d1));
  // A full reversal also has a turn near zero but a negative dot product, so it goes on to the
  // limit test below, which cuts it straight across.
  if (std::fabs(turn) < 1e-12 && d0.dotProduct(d1) > 0) return;  // straight on
  const double half = p.startWidth(out) / 2;
  const double outward = turn > 0 ? -1.0 : 1.0;  // the outer side is right of a left turn
  const AcGeVector3d o0 = p.normal.crossProduct(d0).normal() * (half * outward);
  const AcGeVector3d o1 = p.normal.crossProduct(d1).normal() * (half * outward);
  std::vector<AcGePoint3d> wedge{vertex, vertex + o0};
  const AcGeVector3d bisector = o0 + o1;
  // The two offsets add up to 2 * half * cos(turn / 2). At a right angle the cosine is about 0.707
  // and the tip lies 1.41 half widths out, within the limit of 4; turns beyond about 151 degrees
  // are cut across.
  const double cosHalfTurn = bisector.length() / (2 * half);
  if (cosHalfTurn * kAcGiMitreLimit > 1)
    wedge.push_back(vertex + bisector.normal() * (half / cosHalfTurn));
  wedge.push_back(vertex + o1);
  addCounterClockwise(std::move(wedge), p.normal, loops);
}

}  // namespace

std::vector<std::vector<AcGePoint3d>> acgiWideOutlines(const AcGiPlinePrimitive& p,
                                                       double deviation) {
  std::vector<std::vector<AcGePoint3d>> loops;
  const std::size_t n = p.points.size();
  if (n < 2) return loops;
  const std::size_t segments = p.closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    // A segment with width at one end only is kept and tapers to a point.
    if (p.startWidth(i) <= 0 && p.endWidth(i) <= 0) continue;
    addCounterClockwise(band(p, i, deviation), p.normal, loops);
    const std::size_t next = (i + 1) % n;
    const bool hasNext = p.closed || i + 1 < segments;
    // Equal widths put both outer edges at the same distance from the vertex, which addJoin relies
    // on when it takes one half width for both.
    if (hasNext && joinable(p, i) && joinable(p, next) && p.startWidth(i) == p.startWidth(next))
      addJoin(p, i, next, loops);
  }
  return loops;
}
