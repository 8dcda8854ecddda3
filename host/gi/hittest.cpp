/*
 * Finds the primitive of a display list that meets a pick area, working in the x-y plane with z
 * dropped. Both searches expand nested instances first and use origins to turn a hit back into an
 * index of the caller's list. PiecesOf reduces one primitive to chains of points, and meets
 * compares each chain with the area by bounding box, then by segment distance, then by
 * containment. acgiFirstHit walks the list from its start; acgiLastHit walks it from its end and
 * also skips primitives clipped away at the centre of the area.
 */
#include "host/gi/hittest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/gi/tessellate.h"

namespace {

using P = AcGiHitArea::Point;

constexpr double kFarAway = 1e9;  // how far infinite lines reach

// A piece of a drawn shape: a chain of points, closed or not, covering its inside when filled,
// with a half width around its path.
struct Piece {
  std::vector<P> points;
  bool closed = false;
  bool filled = false;
  double halfWidth = 0;
};

P flat(const AcGePoint3d& p) { return {p.x, p.y}; }

std::vector<P> flat(const std::vector<AcGePoint3d>& points) {
  std::vector<P> out;
  out.reserve(points.size());
  for (const AcGePoint3d& p : points) out.push_back(flat(p));
  return out;
}

// Turns each primitive into the pieces the tests look at.
struct PiecesOf {
  const AcGiDisplayList& list;
  const AcGiCapturedTraits& traits;
  double deviation;
  std::vector<Piece>& out;

  bool filled() const { return traits.fillType == kAcGiFillAlways; }
  void add(std::vector<P> points, bool closed, bool fill, double halfWidth = 0) {
    // Dropping empty chains lets meets read points[0] unchecked. Only a closed chain can be
    // filled, so an open arc is hit on its path alone.
    if (!points.empty()) out.push_back({std::move(points), closed, fill && closed, halfWidth});
  }

  void operator()(const AcGiPolylinePrimitive& p) { add(flat(p.points), false, false); }
  void operator()(const AcGiPolygonPrimitive& p) { add(flat(p.points), true, filled()); }
  void operator()(const AcGiPlinePrimitive& p) {
    const std::size_t n = p.points.size();
    if (n == 1) add({flat(p.points[0])}, false, false, p.startWidth(0) / 2);
    // An open polyline of n points has n - 1 segments, a closed one n: with 3 points the last runs
    // from point 2 back to point 0 through the modulo. A lone point has no segment and becomes the
    // dot above.
    for (std::size_t i = 0; i + 1 < n || (p.closed && i < n && n > 1); ++i) {
      std::vector<AcGePoint3d> chain{p.points[i]};
      acgiAppendBulgePoints(p.points[i], p.points[(i + 1) % n], p.bulges[i], p.normal, deviation,
                            chain);
      // A piece has one half width, so a tapering segment is tested at its wider end: widths 2 and
      // 4 give 2 all along.
      add(flat(chain), false, false, std::max(p.startWidth(i), p.endWidth(i)) / 2);
    }
  }
  void operator()(const AcGiCirclePrimitive& p) {
    std::vector<AcGePoint3d> chain;
    acgiAppendArcPoints(p.center, p.normal, p.normal.perpVector() * p.radius, 2 * std::numbers::pi,
                        deviation, chain);
    add(flat(chain), true, filled());
  }
  void operator()(const AcGiArcPrimitive& p) {
    std::vector<AcGePoint3d> chain;
    acgiAppendArcPoints(p.center, p.normal, p.startVector, p.sweepAngle, deviation, chain);
    // With the centre added, closing the chain draws the two radii; without it the closing edge is
    // the chord.
    if (p.arcType == kAcGiArcSector) chain.push_back(p.center);
    add(flat(chain), p.arcType != kAcGiArcSimple, filled());
  }
  void operator()(const AcGiTextRef& ref) { (*this)(list.texts[ref.index]); }
  void operator()(const AcGiTextPrimitive& p) {
    // Without a stored width each character counts as one em: 4 characters of height 2.5 and width
    // factor 0.8 give 8.
    const double width =
        p.width > 0 ? p.width : p.height * p.widthFactor * static_cast<double>(p.text.size());
    const AcGeVector3d along = p.direction * width;
    const AcGeVector3d up = p.normal.crossProduct(p.direction).normal() * p.height;
    // The box is filled whatever the traits say, so a pick between the strokes of the letters
    // still hits.
    add({flat(p.position), flat(p.position + along), flat(p.position + along + up),
         flat(p.position + up)},
        true, true);
  }
  void operator()(const AcGiShellPrimitive& p) {
    const std::size_t n = p.vertices.size();
    for (std::size_t i = 0; i < p.faceList.size();) {
      const std::int32_t count = p.faceList[i++];
      const std::size_t size = static_cast<std::size_t>(std::abs(count));
      std::vector<P> face;
      // Every index is consumed, even one out of range that adds no point, so that i lands on the
      // next count. In {4,0,1,2,3,-3,4,5,6} the quad is added and the three hole indices are read
      // and dropped.
      for (std::size_t k = 0; k < size && i < p.faceList.size(); ++k, ++i) {
        const std::int32_t index = p.faceList[i];
        if (index >= 0 && static_cast<std::size_t>(index) < n)
          face.push_back(flat(p.vertices[index]));
      }
      if (count > 0) add(std::move(face), true, filled());  // holes do not take a hit away
    }
  }
  void operator()(const AcGiMeshPrimitive& p) {
    // A grid with too few vertices is left out, since the cells below index it without checks.
    if (p.vertices.size() < static_cast<std::size_t>(p.rows) * p.columns) return;
    for (std::uint32_t r = 0; r + 1 < p.rows; ++r)
      for (std::uint32_t c = 0; c + 1 < p.columns; ++c) {
        auto at = [&](std::uint32_t row, std::uint32_t col) {
          return flat(p.vertices[row * p.columns + col]);
        };
        // The corners go round the cell, so its outline does not cross itself; 3 rows by 4 columns
        // give 2 * 3 = 6 cells.
        add({at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)}, true, filled());
      }
  }
  void operator()(const AcGiImagePrimitive& p) {
    add({flat(p.position), flat(p.position + p.v), flat(p.position + p.u + p.v),
         flat(p.position + p.u)},
        true, true);
  }
  void operator()(const AcGiInstancePrimitive&) {}  // lists are expanded first
  void operator()(const AcGiSegmentsPrimitive&) {}
  void operator()(const AcGiInfiniteLinePrimitive& p) {
    if (p.direction.isZeroLength()) return;
    const AcGeVector3d reach = p.direction.normal() * kFarAway;
    // The line becomes an ordinary long segment, so the tests need no special case for it; a ray
    // starts at its base.
    add({flat(p.bothWays ? p.base - reach : p.base), flat(p.base + reach)}, false, false);
  }
};

// Twice the signed area of the triangle o, a, b, positive when b lies left of the way from o to a:
// (0,0), (2,0), (0,3) give 6.
double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks only the bounding box of a and b, so p must already be known to lie on their line.
bool onSegment(P a, P b, P p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

bool segmentsCross(P a, P b, P c, P d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  // Strictly opposite signs on both sides mean a true crossing. A zero means an end lies on the
  // other's line, which the return below settles by checking that it lies within the segment.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
         (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

double pointToSegment(P p, P a, P b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  // A segment of no length, as a single point gives, takes t = 0 and so measures the distance to
  // a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  // Clamping keeps the nearest point on the segment: for p (5,3) and a segment (0,0) to (4,0), t
  // is 1.25 and becomes 1, giving the distance to (4,0).
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double segmentDistance(P a, P b, P c, P d) {
  if (segmentsCross(a, b, c, d)) return 0;
  // Segments that do not cross are nearest to each other at an end of one of them, so four
  // distances are enough.
  return std::min({pointToSegment(a, c, d), pointToSegment(b, c, d), pointToSegment(c, a, b),
                   pointToSegment(d, a, b)});
}

bool inside(P p, const std::vector<P>& polygon) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const P &a = polygon[i], &b = polygon[j];
    // Counts the edges to the right of p; an odd number means inside. Comparing with > on both
    // ends counts a shared vertex once and passes over horizontal edges, which would divide by
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Calls visit(a, b) for each segment of a chain (a single point is a segment of no length) until
// it answers true.
template <class Visit>
bool anySegment(const std::vector<P>& points, bool closed, Visit visit) {
  if (points.size() == 1) return visit(points[0], points[0]);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    if (visit(points[i], points[i + 1])) return true;
  // Two points get no closing edge, as it would only retrace the first.
  return closed && points.size() > 2 && visit(points.back(), points.front());
}

struct Box {
  // The limits start inverted, so the first point replaces them all and a box of no points
  // overlaps nothing ordinary.
  double minX = kFarAway * 10, minY = kFarAway * 10, maxX = -kFarAway * 10, maxY = -kFarAway * 10;
  explicit Box(const std::vector<P>& points, double grow = 0) {
    for (P p : points) {
      minX = std::min(minX, p.x - grow);
      minY = std::min(minY, p.y - grow);
      maxX = std::max(maxX, p.x + grow);
      maxY = std::max(maxY, p.y + grow);
    }
  }
  bool overlaps(const Box& b) const {
    return minX <= b.maxX && b.minX <= maxX && minY <= b.maxY && b.minY <= maxY;
  }
};

bool meets(const Piece& piece, const AcGiHitArea& area, const Box& areaBox) {
  if (!Box(piece.points, piece.halfWidth).overlaps(areaBox)) return false;
  const bool crosses = anySegment(piece.points, piece.closed, [&](P a, P b) {
    return anySegment(area.points, area.closed,
                      [&](P c, P d) { return segmentDistance(a, b, c, d) <= piece.halfWidth; });
  });
  if (crosses) return true;
  // With no contact between the outlines, one shape lies wholly inside the other or they are
  // apart, so testing a single point each way is enough.
  if (area.closed && area.points.size() > 2 && inside(piece.points[0], area.points)) return true;
  return piece.filled && piece.points.size() > 2 && inside(area.points[0], piece.points);
}

}  // namespace

AcGiHitArea AcGiHitArea::box(double minX, double minY, double maxX, double maxY) {
  return {{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, true};
}

namespace {

bool primitiveMeets(const AcGiDisplayList& list, std::size_t i, const AcGiHitArea& area,
                    const Box& areaBox, double deviation, std::vector<Piece>& pieces) {
  const AcGiPrimitive& primitive = list.primitives[i];
  // The caller's buffer is reused from one primitive to the next, so the previous pieces must go
  // first.
  pieces.clear();
  acgiVisit(PiecesOf{list, *primitive.traits, deviation, pieces}, primitive.shape);
  for (const Piece& piece : pieces)
    if (meets(piece, area, areaBox)) return true;
  return false;
}

bool showsThere(const AcGiDisplayList& list, int clip, P at) {
  // The point must be inside the clip and all its parents, up to a negative index; a polygon of
  // fewer than three points does not clip.
  for (; clip >= 0 && clip < static_cast<int>(list.clips.size()); clip = list.clips[clip].parent) {
    std::vector<P> polygon;
    for (const AcGePoint3d& q : list.clips[clip].polygon) polygon.push_back({q.x, q.y});
    if (polygon.size() > 2 && !inside(at, polygon)) return false;
  }
  return true;
}

}  // namespace

// Instances are tested through their content; a hit in it is the instance's.
int acgiFirstHit(const AcGiDisplayList& whole, const AcGiHitArea& area, double deviation) {
  // meets reads area.points[0], so an empty area has to stop here.
  if (area.points.empty()) return -1;
  AcGiDisplayList storage;
  std::vector<std::size_t> origins;
  // The returned list may refer to storage, which therefore has to outlive the loop.
  const AcGiDisplayList& list = acgiExpanded(whole, storage, &origins);
  const Box areaBox(area.points);
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < list.primitives.size(); ++i)
    if (primitiveMeets(list, i, area, areaBox, deviation, pieces))
      return static_cast<int>(origins[i]);
  return -1;
}

int acgiLastHit(const AcGiDisplayList& whole, const AcGiHitArea& area, double deviation) {
  if (area.points.empty()) return -1;
  AcGiDisplayList storage;
  std::vector<std::size_t> origins;
  const AcGiDisplayList& list = acgiExpanded(whole, storage, &origins);
  const Box areaBox(area.points);
  const P at{(areaBox.minX + areaBox.maxX) / 2, (areaBox.minY + areaBox.maxY) / 2};
  std::vector<Piece> pieces;
  // Going backwards makes the primitive latest in the list win where several overlap; testing i
  // before the decrement keeps the unsigned index from wrapping.
  for (std::size_t i = list.primitives.size(); i-- > 0;)
    if (showsThere(list, list.primitives[i].clip, at) &&
        primitiveMeets(list, i, area, areaBox, deviation, pieces))
      return static_cast<int>(origins[i]);
  return -1;
}
