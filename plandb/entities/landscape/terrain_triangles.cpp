/*
 * Judges mesh triangles as seen from above and derives winding, normals and rectangle coordinates
 * from them. planOrientation ignores z, and its sign drives both winding passes and the
 * point-in-triangle test. The passes over a face list step by the count stored at each face and
 * index the vertices unchecked, so a list of unknown origin has to pass facesFit before it reaches
 * orientAndNormals or counterClockwiseFaces. The functions keep no state between calls.
 */
#include "plandb/entities/landscape/terrain_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plandb::terrain {

namespace {

// Keeps the divisions in rectangleCoords away from a zero width or height.
constexpr double kNarrowestRectangle = 0.001;

double planLength(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The angle opposite side `facing` of a triangle with sides s, t beside it.
double angleFacing(double facing, double s, double t) {
  // Law of cosines. With sides 3 and 4 facing 5 the quotient is (9 + 16 - 25) / 24 = 0, a right
  // angle. Both s and t must be non-zero.
  return std::acos((s * s + t * t - facing * facing) / (2 * s * t));
}

}  // namespace

double planOrientation(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  // Twice the signed plan area: (0,0), (1,0), (0,1) gives 1, and the same points in reverse order
  // give -1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

AcGeVector3d angleWeightedNormal(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const AcGeVector3d first = b - a;
  const AcGeVector3d second = c - b;
  AcGeVector3d n = first.crossProduct(second);
  const double length = n.length();
  // Written as a negation so that a NaN length also ends here instead of spreading into the vertex
  // sums.
  if (!(length > 0)) return AcGeVector3d(0, 0, 0);
  // The cross product's length goes with the sine and the dot product with the cosine of the turn
  // at b, so atan2 yields that turn. A right angle at b gives a normal of length π/2.
  return n * (std::atan2(length, first.dotProduct(second)) / length);
}

void orientAndNormals(const AcGePoint3dArray& vertices, AcGeIntArray& faces,
                      AcGeVector3dArray& normals) {
  normals.setLogicalLength(0);
  for (int i = 0; i < vertices.length(); ++i) normals.append(AcGeVector3d(0, 0, 0));
  for (int f = 0; f < faces.length(); f += faces[f] + 1) {
    // Faces that are not triangles keep their order and add nothing to the normals.
    if (faces[f] != 3) continue;
    int* v = &faces[f + 1];
    // The swap comes before the normal is taken, so that the normal of a turned triangle points
    // up. A triangle seen edge-on has orientation 0 and is left as it is.
    if (planOrientation(vertices[v[0]], vertices[v[1]], vertices[v[2]]) < 0) std::swap(v[0], v[2]);
    const AcGeVector3d n = angleWeightedNormal(vertices[v[0]], vertices[v[1]], vertices[v[2]]);
    for (int k = 0; k < 3; ++k) normals[v[k]] += n;
  }
  for (AcGeVector3d& n : normals)
    if (!n.isZeroLength()) n.normalize();
}

AcGeIntArray counterClockwiseFaces(const AcGePoint3dArray& vertices, const AcGeIntArray& faces) {
  AcGeIntArray out = faces;
  for (int f = 0; f < out.length(); f += out[f] + 1) {
    if (out[f] != 3) continue;
    int* v = &out[f + 1];
    // Unlike the test in orientAndNormals, this one also swaps a triangle of orientation 0. The
    // first index stays in place.
    if (!(planOrientation(vertices[v[0]], vertices[v[1]], vertices[v[2]]) > 0))
      std::swap(v[1], v[2]);
  }
  return out;
}

bool isLongTriangle(double ratio, double minAngle, const AcGePoint3d& a, const AcGePoint3d& b,
                    const AcGePoint3d& c) {
  std::array<double, 3> s = {planLength(a, b), planLength(b, c), planLength(c, a)};
  std::sort(s.begin(), s.end());
  // Tested before the zero check, so a triangle with one side of no length and another of some
  // length counts as long under any finite ratio.
  if (s[2] > s[0] * ratio) return true;
  // Guards the divisions in angleFacing, for instance when all three corners coincide in plan.
  if (s[0] == 0 || s[1] == 0 || s[2] == 0) return false;
  return angleFacing(s[0], s[1], s[2]) < minAngle || angleFacing(s[1], s[0], s[2]) < minAngle ||
         angleFacing(s[2], s[0], s[1]) < minAngle;
}

bool isInTriangle(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                  const AcGePoint3d& c) {
  const double o1 = planOrientation(p, a, b);
  const double o2 = planOrientation(p, b, c);
  const double o3 = planOrientation(p, c, a);
  // Either winding is accepted, as the three signs need only agree. A zero fits both groups, which
  // is what takes in points on a side.
  return (o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0);
}

bool rectangleCoords(const AcGePoint3dArray& vertices, const AcGePoint3d& corner1,
                     const AcGePoint3d& corner2, AcGePoint3dArray& coords) {
  const double xmin = std::min(corner1.x, corner2.x), xmax = std::max(corner1.x, corner2.x);
  const double ymin = std::min(corner1.y, corner2.y), ymax = std::max(corner1.y, corner2.y);
  // Must come before `coords` is cleared, so that a refused rectangle leaves the old coordinates
  // in place.
  if (xmax - xmin < kNarrowestRectangle || ymax - ymin < kNarrowestRectangle) return false;
  coords.setLogicalLength(0);
  for (const AcGePoint3d& v : vertices) {
    // Each vertex gets an entry, inside or not, to keep `coords` parallel to `vertices`. For
    // corners (0,0) and (4,2) the vertex (1,1) gets (0.25, 0.5, 0).
    const bool inside = v.x >= xmin && v.x <= xmax && v.y >= ymin && v.y <= ymax;
    coords.append(inside
                      ? AcGePoint3d((v.x - xmin) / (xmax - xmin), (v.y - ymin) / (ymax - ymin), 0)
                      : AcGePoint3d(0, 0, 0));
  }
  return true;
}

bool facesFit(const AcGeIntArray& faces, int vertexCount) {
  for (int f = 0; f < faces.length(); f += faces[f] + 1) {
    const int count = faces[f];
    // A count of -1 would make the loop step by 0 for ever, hence the refusal of counts below 1.
    // Subtracting f rather than adding it to the count keeps a huge count from overflowing. In a
    // list of 4 entries a first count of 3 fits and 4 does not.
    if (count <= 0 || count >= faces.length() - f) return false;
    for (int k = 1; k <= count; ++k)
      if (faces[f + k] < 0 || faces[f + k] >= vertexCount) return false;
  }
  return true;
}

}  // namespace plandb::terrain
