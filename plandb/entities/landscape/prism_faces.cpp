/*
 * Builds a shell by appending to a shared point array and face list, so walls and caps can be
 * added in turn to the same pair.
 */
#include "plandb/entities/landscape/prism_faces.h"

namespace plandb::prism {

namespace {

// Appends the point, transformed, and its index.
void put(const AcGePoint3d& p, const AcGeMatrix3d& tilt, AcGePoint3dArray& points,
         AcGeIntArray& faces) {
  // The index is taken before the append, when the length equals the new point's position.
  faces.append(points.length());
  AcGePoint3d moved = p;
  points.append(moved.transformBy(tilt));
}

}  // namespace

AcGeMatrix3d tiltMatrix(const AcGePoint3d& pivot, double angx, double angy) {
  return AcGeMatrix3d::rotation(angx, AcGeVector3d::kXAxis, pivot) *
         AcGeMatrix3d::rotation(angy, AcGeVector3d::kYAxis, pivot);
}

AcGePoint3d pivotOf(const AcGePoint3dArray& ring, double z) {
  double x = 0, y = 0;
  for (const AcGePoint3d& p : ring) x += p.x, y += p.y;
  // An empty ring divides by 1 and gives (0, 0, z) instead of dividing by zero.
  const int n = ring.isEmpty() ? 1 : ring.length();
  return AcGePoint3d(x / n, y / n, z);
}

void addWalls(const AcGePoint3dArray& ring, double bottom, double top, const AcGeMatrix3d& tilt,
              bool quads, AcGePoint3dArray& points, AcGeIntArray& faces) {
  // No wall joins the last point to the first, so the ring must repeat its first point to close: 5
  // points give the 4 walls of a square.
  for (int i = 0; i + 1 < ring.length(); ++i) {
    const AcGePoint3d a(ring[i].x, ring[i].y, bottom), b(ring[i + 1].x, ring[i + 1].y, bottom);
    const AcGePoint3d c(ring[i + 1].x, ring[i + 1].y, top), d(ring[i].x, ring[i].y, top);
    if (quads) {
      faces.append(4);
      for (const AcGePoint3d& p : {a, b, c, d}) put(p, tilt, points, faces);
      continue;
    }
    // Both triangles run along the diagonal a-c and keep the quadrilateral's turning direction, so
    // they face the same way.
    faces.append(3);
    for (const AcGePoint3d& p : {a, b, c}) put(p, tilt, points, faces);
    faces.append(3);
    for (const AcGePoint3d& p : {a, c, d}) put(p, tilt, points, faces);
  }
}

void addCap(const AcGePoint3dArray& ring, double z, const AcGeMatrix3d& tilt,
            AcGePoint3dArray& points, AcGeIntArray& faces) {
  faces.append(ring.length());
  for (const AcGePoint3d& p : ring) put(AcGePoint3d(p.x, p.y, z), tilt, points, faces);
}

}  // namespace plandb::prism
