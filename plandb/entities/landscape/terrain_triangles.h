// The terrain mesh's work on triangles in plan: orientation, normals, long and picked triangles,
// texture coordinates from a rectangle, and face-list checks. A face list holds each face as its
// vertex count followed by that many vertex indices.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

namespace plandb::terrain {

// (b − a) × (c − a) in plan: above 0 counter-clockwise, below 0 clockwise.
double planOrientation(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
// (b − a) × (c − b) scaled to the angle between the two edges; zero when degenerate.
AcGeVector3d angleWeightedNormal(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c);
// Turns every triangle counter-clockwise in plan (swapping its first and third index) and gives
// each vertex the normalised sum of its triangles' normals (zero for a vertex of none).
void orientAndNormals(const AcGePoint3dArray& vertices, AcGeIntArray& faces,
                      AcGeVector3dArray& normals);
// A copy of the faces in which every triangle not counter-clockwise in plan has its second and
// third index swapped.
AcGeIntArray counterClockwiseFaces(const AcGePoint3dArray& vertices, const AcGeIntArray& faces);

// Long: the longest plan side above `ratio` times the shortest, or (all sides non-zero) an angle
// below `minAngle` radians.
bool isLongTriangle(double ratio, double minAngle, const AcGePoint3d& a, const AcGePoint3d& b,
                    const AcGePoint3d& c);
// In plan, sides and corners included.
bool isInTriangle(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                  const AcGePoint3d& c);
// Removes every triangle for which `drop(a, b, c)` holds; `firstOnly` stops after one.
template <class Drop>
bool removeTriangles(const AcGePoint3dArray& vertices, AcGeIntArray& faces, Drop drop,
                     bool firstOnly);

// One coordinate per vertex, ((x − xmin) / width, (y − ymin) / height, 0) inside the rectangle of
// the two corners and (0, 0, 0) outside; false, with `coords` untouched, for a rectangle under
// 0.001 across.
bool rectangleCoords(const AcGePoint3dArray& vertices, const AcGePoint3d& corner1,
                     const AcGePoint3d& corner2, AcGePoint3dArray& coords);
// True when every face count is positive and its indices lie among the vertices and the list.
bool facesFit(const AcGeIntArray& faces, int vertexCount);

template <class Drop>
bool removeTriangles(const AcGePoint3dArray& vertices, AcGeIntArray& faces, Drop drop,
                     bool firstOnly) {
  AcGeIntArray kept;
  bool removed = false;
  for (int f = 0; f < faces.length(); f += faces[f] + 1) {
    const int count = faces[f];
    const bool triangle = count == 3 && !(firstOnly && removed);
    if (triangle && drop(vertices[faces[f + 1]], vertices[faces[f + 2]], vertices[faces[f + 3]])) {
      removed = true;
      continue;
    }
    for (int k = 0; k <= count; ++k) kept.append(faces[f + k]);
  }
  if (removed) faces = kept;
  return removed;
}

}  // namespace plandb::terrain
