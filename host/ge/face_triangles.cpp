/*
 * Turns a planar face into triangles by way of GEOS. Each loop is first flattened to points, with
 * its arcs sampled to the chord tolerance, then made into a closed ring; the outer ring and the
 * holes form one polygon, which goes through a constrained Delaunay triangulation. The resulting
 * triangles are read back one by one, turned counter-clockwise and dropped if they have no area. A
 * failure while building the polygon or triangulating it gives an empty list rather than an error.
 */
#include "host/ge/face_triangles.h"

#include <utility>

#include <geos_c.h>

#include "host/ge/region_geos.h"

namespace {

using region_geos::Context;
using region_geos::Geometry;
using region_geos::own;

// GEOS wants a ring whose last point equals its first, so the first point is repeated at the end:
// three points become four coordinates. Fewer than three points enclose nothing and give null.
Geometry ringOf(const Context& context, const std::vector<AcGePoint2d>& points) {
  if (points.size() < 3) return own(context, nullptr);
  std::vector<double> xy;
  for (const AcGePoint2d& p : points) xy.insert(xy.end(), {p.x, p.y});
  xy.insert(xy.end(), {points.front().x, points.front().y});
  GEOSCoordSequence* sequence = GEOSCoordSeq_copyFromBuffer_r(
      context.handle(), xy.data(), static_cast<unsigned>(xy.size() / 2), 0, 0);
  // The ring takes over the coordinate sequence, so it is not destroyed here.
  return own(context, GEOSGeom_createLinearRing_r(context.handle(), sequence));
}

// The polygon of the face; null when a loop is degenerate.
Geometry polygonOf(const Context& context, const RegionFace& face, double chordTolerance) {
  Geometry shell = ringOf(context, sampledLoop(face.outer, chordTolerance));
  if (!shell) return own(context, nullptr);
  std::vector<Geometry> holes;
  // Borrowed pointers to the rings in holes, in the array form the C call needs.
  std::vector<GEOSGeometry*> raw;
  for (const Outline& hole : face.holes) {
    holes.push_back(ringOf(context, sampledLoop(hole, chordTolerance)));
    // One bad hole gives up the whole face; leaving it out would fill the hole with triangles.
    if (!holes.back()) return own(context, nullptr);
    raw.push_back(holes.back().get());
  }
  GEOSGeometry* polygon = GEOSGeom_createPolygon_r(context.handle(), shell.get(), raw.data(),
                                                   static_cast<unsigned>(raw.size()));
  if (polygon) {  // the polygon owns its rings now
    shell.release();
    for (Geometry& hole : holes) hole.release();
  }
  return own(context, polygon);
}

bool triangleOf(const Context& context, const GEOSGeometry* polygon,
                std::array<AcGePoint2d, 3>& triangle) {
  // The ring and its sequence belong to the polygon and must not be destroyed here.
  const GEOSGeometry* ring = GEOSGetExteriorRing_r(context.handle(), polygon);
  const GEOSCoordSequence* sequence = ring ? GEOSGeom_getCoordSeq_r(context.handle(), ring) : nullptr;
  unsigned int size = 0;
  if (!sequence || !GEOSCoordSeq_getSize_r(context.handle(), sequence, &size) || size < 3)
    return false;
  // The ring repeats its first corner at the end, so the first three points are the triangle.
  for (unsigned int i = 0; i < 3; ++i) {
    double x = 0, y = 0;
    GEOSCoordSeq_getXY_r(context.handle(), sequence, i, &x, &y);
    triangle[i] = AcGePoint2d(x, y);
  }
  // Twice the signed area, positive when counter-clockwise. For (0,0), (0,1), (1,0) it is 0*0 -
  // 1*1 = -1, so the last two corners are swapped. Zero means the corners lie on one line, and the
  // triangle is refused.
  const double turn = (triangle[1].x - triangle[0].x) * (triangle[2].y - triangle[0].y) -
                      (triangle[1].y - triangle[0].y) * (triangle[2].x - triangle[0].x);
  if (turn < 0) std::swap(triangle[1], triangle[2]);
  return turn != 0;
}

}  // namespace

std::vector<AcGePoint2d> sampledLoop(const Outline& loop, double chordTolerance) {
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < loop.segmentCount(); ++i) {
    points.push_back(loop.points[i]);
    OutlineArc arc;
    if (!bulgeArc(loop.points[i], loop.segmentEnd(i), loop.bulges[i], arc)) continue;
    const int pieces = arcPiecesForTolerance(arc.radius, arc.sweep, chordTolerance);
    // Only inner points are added: the start is already in, and the end comes as the next
    // segment's vertex. A quarter arc in 4 pieces adds points at 1/4, 1/2 and 3/4 of its sweep.
    for (int k = 1; k < pieces; ++k) points.push_back(arc.pointAt(arc.sweep * k / pieces));
  }
  return points;
}

std::vector<std::array<AcGePoint2d, 3>> faceTriangles(const RegionFace& face,
                                                      double chordTolerance) {
  std::vector<std::array<AcGePoint2d, 3>> triangles;
  // Declared before the geometries so that it is destroyed after them.
  const Context context;
  const Geometry polygon = polygonOf(context, face, chordTolerance);
  if (!polygon) return triangles;
  const Geometry made =
      own(context, GEOSConstrainedDelaunayTriangulation_r(context.handle(), polygon.get()));
  if (!made) return triangles;
  const int count = GEOSGetNumGeometries_r(context.handle(), made.get());
  for (int i = 0; i < count; ++i) {
    std::array<AcGePoint2d, 3> triangle;
    if (triangleOf(context, GEOSGetGeometryN_r(context.handle(), made.get(), i), triangle))
      triangles.push_back(triangle);
  }
  return triangles;
}
