// Triangulating height points and the height of the terrain at a plan position.
#include <cmath>
#include <numbers>

#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/repeated_points.h"
#include "plandb/helpers/terrain.h"

namespace {

// Finds terrain heights at plan positions and prepares points for triangulation. A height query
// tries the triangles in order and falls back to M_HeightByOctants when none holds the point. That
// fallback keeps the nearest first vertex in each of eight directions and averages the heights
// pairHeight gets from pairs of them. The triangulating functions that clean the points do so in
// the caller's array before using it.
constexpr double kFar = 1000000;  // no vertex kept in an octant

double plan(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The height of one pair of octant vertices a, b through the nearest vertex n; false for none.
bool pairHeight(const AcGePoint3d& p, const AcGePoint3d& n, const AcGePoint3d& a,
                const AcGePoint3d& b, double& height) {
  const double toN = plan(p, n);
  // Practically on the vertex: its height is taken, and the weights below cannot both become 0.
  if (toN < 0.0001) {
    height = n.z;
    return true;
  }
  AcGePoint3d crossing;
  if (!M_Inters(p, n, a, b, 0, crossing)) return false;
  const double ab = plan(a, b), ia = plan(crossing, a), ib = plan(crossing, b);
  // The crossing must lie between a and b. With ab 10, ia 12 and ib 2 the difference is 4, so the
  // pair is refused.
  if (std::fabs(ab - ia - ib) >= 0.0001) return false;
  // Each end is weighted by the distance to the other. With ia 2, ib 6 and heights 10 and 20 this
  // gives (40 + 60) / 8 = 12.5.
  const double zI = ab == 0 ? 0 : (ia * b.z + ib * a.z) / ab;
  const double toI = plan(p, crossing);
  height = (toN * zI + toI * n.z) / (toN + toI);
  return true;
}

}  // namespace

namespace plandb {

int M_HeightByOctants(const AcGePoint3dArray& triangles, const AcGePoint3d& point, double& height) {
  if (triangles.isEmpty()) return 0;
  double distance[8];
  int vertex[8];
  for (int o = 0; o < 8; ++o) {
    distance[o] = kFar;
    vertex[o] = -1;
  }
  for (int i = 0; i < triangles.length(); i += 3) {
    // Eighths of a turn: an angle of 3π/4 gives 3, and a result of 8 wraps to 0.
    const int octant = static_cast<int>(M_Angle(point, triangles[i]) * 4 / std::numbers::pi) % 8;
    const double d = plan(point, triangles[i]);
    if (d < distance[octant]) {
      distance[octant] = d;
      vertex[octant] = i;
    }
  }
  int nearest = -1;
  for (int o = 0; o < 8; ++o)
    if (vertex[o] >= 0 && (nearest < 0 || distance[o] < distance[nearest])) nearest = o;
  double sum = 0;
  int pairs = 0;
  if (nearest >= 0) {
    const AcGePoint3d& n = triangles[vertex[nearest]];
    // Takes the nearest vertex out of the pairs, since the sum test below then fails for it. The
    // same test keeps empty octants, whose vertex is -1, from being used as an index.
    distance[nearest] = kFar;
    for (int i = 0; i < 8; ++i)
      for (int j = i + 1; j < 8; ++j) {
        double value = 0;
        if (distance[i] + distance[j] < kFar &&
            pairHeight(point, n, triangles[vertex[i]], triangles[vertex[j]], value)) {
          sum += value;
          ++pairs;
        }
      }
  }
  height = pairs ? sum / pairs : 0;
  return 1;
}

}  // namespace plandb

void M_SortPts(AcGePoint3dArray& points) { plandb::SortLikeTriangulation(points); }

int M_GetTrianglePts(AcGePoint3dArray& points, AcGePoint3dArray& triangles) {
  // The cleaning happens in the caller's array, before triangulation.
  M_DelMultPts(points);
  if (points.length() <= 2) return 0;
  return M_DelaunayTrianglePts(points, triangles);
}

int M_GetTrianglePts(AcGePoint3dArray& points, AcGeIntArray& faces) {
  M_DelMultPts(points);
  if (points.length() <= 2) return 0;
  return M_DelaunayTriangles(points, faces);
}

int M_GetTriangleFaces(AcGePoint3dArray points, AcGeIntArray& faces) {
  // Works on a copy, and repeated points are not removed, so the indices match the caller's array.
  if (points.length() <= 2) return 0;
  return M_DelaunayTriangles(points, faces);
}

int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height,
                 AcGePoint3dArray& triangle, int& index) {
  if (triangles.length() < 3) return 0;
  for (int k = 0; 3 * k + 2 < triangles.length(); ++k) {
    const AcGePoint3d &a = triangles[3 * k], &b = triangles[3 * k + 1], &c = triangles[3 * k + 2];
    if (M_HeightInTriangle(a, b, c, point, height)) {
      // The corners are appended, so points already in the caller's array stay in front of them.
      triangle.append(a);
      triangle.append(b);
      triangle.append(c);
      index = k;
      return 1;
    }
  }
  index = -1;
  return plandb::M_HeightByOctants(triangles, point, height);
}

int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height,
                 AcGePoint3dArray& triangle) {
  int index = -1;
  return M_CalHgtByPt(std::move(triangles), point, height, triangle, index);
}

int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height) {
  AcGePoint3dArray triangle;
  return M_CalHgtByPt(std::move(triangles), point, height, triangle);
}

int M_CalHgtByPt(AcGePoint3dArray& points, AcGePoint3dArray& queries) {
  M_DelMultPts(points);
  return M_DelaunayHeights(points, queries);
}

int M_CalHgtByPtNoBar(AcGePoint3dArray& points, AcGePoint3dArray& queries) {
  M_DelMultPts(points);
  return M_DelaunayHeightsNoBar(points, queries);
}
