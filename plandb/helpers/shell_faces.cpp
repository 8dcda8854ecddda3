// Cutting shell faces (with holes) into mesh faces of at most four vertices.
#include <cmath>

#include "host/ge/matrix3d.h"
#include "host/ge/vector3d.h"
#include "plandb/helpers/delaunay.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_mesh.h"

namespace {

using Faces = std::vector<std::vector<int>>;

// Points nearer to each other than this are taken as one vertex.
constexpr double kSame = 0.0001;
// Ends the ear search for an outline in which no corner qualifies; the loop has no other exit in
// that case.
constexpr int kMostEarSteps = 100000;

// One face loop with the holes after it.
struct Group {
  AcGePoint3dArray points;  // distinct points, in order of first appearance
  // A quadrilateral is stored as 4, 0, 1, 2, 3. Holes keep their negative count.
  std::vector<int> loops;   // each loop's count, then local indices
  // Runs parallel to points and leads from a local index back to the vertex number in the shell.
  std::vector<int> shellIndex;
  bool hasHole = false;

  void clear() { *this = Group{}; }
  // A vertex that coincides with an earlier one, even from another loop, reuses its local index,
  // so points holds no near-duplicates for the triangulation.
  void addLoop(int count, const int* indices, const AcGePoint3d* vertices) {
    loops.push_back(count);
    if (count < 0) hasHole = true;
    for (int i = 0; i < std::abs(count); ++i) {
      const AcGePoint3d& vertex = vertices[indices[i]];
      int local = 0;
      while (local < points.length() && points[local].distanceTo(vertex) >= kSame) ++local;
      if (local == points.length()) {
        points.append(vertex);
        shellIndex.push_back(indices[i]);
      }
      loops.push_back(local);
    }
  }
};

// For collinear or coincident points one side equals the sum of the others, so the strict
// comparison rejects them up to rounding.
bool strictTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  const double ab = a.distanceTo(b), bc = b.distanceTo(c), ca = c.distanceTo(a);
  return ab < bc + ca && bc < ab + ca && ca < ab + bc;
}

// Moves the points into the plane of their first proper triple; false when there is none.
bool projectIntoPlane(AcGePoint3dArray& points, AcGeVector3d& normal) {
  // The triples tried do not overlap: 0, 1, 2, then 3, 4, 5 and so on.
  int t = 0;
  while (t + 2 < points.length() && !strictTriangle(points[t], points[t + 1], points[t + 2]))
    t += 3;
  if (t + 2 >= points.length()) return false;
  const AcGePoint3d p0 = points[t], p1 = points[t + 1], p2 = points[t + 2];
  normal = M_GetNormal(p0, p1, p2);
  AcGeVector3d x = p1 - p0;
  // This order of the factors makes z point so that the chosen triple turns clockwise in the new
  // plane: (0,0), (1,0), (1,1) ends as (0,0), (1,0), (1,-1). cutWithHoles relies on this for the
  // direction of its triangles.
  AcGeVector3d z = (p2 - p1).crossProduct(x);
  AcGeVector3d y = z.crossProduct(x);
  x.normalize();
  y.normalize();
  z.normalize();
  const AcGeMatrix3d align =
      AcGeMatrix3d::alignCoordSys(p0, x, y, z, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                  AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  for (int i = 0; i < points.length(); ++i) points[i].transformBy(align);
  return true;
}

// Twice the signed area in the xy plane, positive for a counterclockwise turn: (0,0), (1,0), (1,1)
// gives 1.
double turn(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The centroid lies in the first loop (or on it) and inside none of the others.
bool insideFace(const Group& group, const AcGePoint3dArray& projected,
                const AcGePoint2d& centroid) {
  bool first = true;
  for (std::size_t at = 0; at < group.loops.size();) {
    // Each loop takes one place for its count and n for its indices, so the next one begins n + 1
    // further on.
    const int n = std::abs(group.loops[at]);
    AcGePoint2dArray polygon;
    for (int i = 0; i < n; ++i) polygon.append(projected[group.loops[at + 1 + i]].convert2d());
    const int where = M_PtInPolygon(centroid, polygon);
    if (first ? where == -1 : where == 1) return false;
    first = false;
    at += n + 1;
  }
  return true;
}

void addTriangle(Faces& out, const Group& group, int a, int b, int c) {
  out.push_back({group.shellIndex[a], group.shellIndex[b], group.shellIndex[c]});
}

// The triangulation covers the points of all loops without knowing the edges, so it also fills
// holes and notches; the centroid test then discards those triangles.
void cutWithHoles(const Group& group, const AcGePoint3dArray& projected, Faces& out) {
  AcGeIntArray faces;
  M_DelaunayTriangles(projected, faces);
  // A triangle takes four entries, and its point indices are the last three of them.
  for (int t = 0; t + 3 < faces.length(); t += 4) {
    const int i = faces[t + 1], j = faces[t + 2], k = faces[t + 3];
    const AcGePoint2d centroid((projected[i].x + projected[j].x + projected[k].x) / 3,
                               (projected[i].y + projected[j].y + projected[k].y) / 3);
    if (!insideFace(group, projected, centroid)) continue;
    // Gives the triangles one common direction, the clockwise one in which the first proper triple
    // of the face runs after projection.
    if (turn(projected[i], projected[j], projected[k]) <= 0)
      addTriangle(out, group, i, j, k);
    else
      addTriangle(out, group, k, j, i);
  }
}

// True when the segment from a to c crosses an edge of the polygon not at a or c.
bool diagonalCrosses(const AcGePoint3dArray& polygon, int a, int c) {
  const int m = polygon.length();
  for (int i = 0; i < m; ++i) {
    const int j = (i + 1) % m;
    // Edges that end at a or c touch the diagonal there anyway and would be reported as crossings.
    if (i == a || j == a || i == c || j == c) continue;
    AcGePoint3d crossing;
    if (M_Inters(polygon[a], polygon[c], polygon[i], polygon[j], 1, crossing)) return true;
  }
  return false;
}

// True when a vertex of the polygon other than a, b and c lies inside the triangle a, b, c.
bool earHoldsVertex(const AcGePoint3dArray& polygon, int a, int b, int c) {
  const AcGePoint3d &pa = polygon[a], &pb = polygon[b], &pc = polygon[c];
  const double orientation = turn(pa, pb, pc);
  for (int i = 0; i < polygon.length(); ++i) {
    if (i == a || i == b || i == c) continue;
    const double t1 = turn(pa, pb, polygon[i]), t2 = turn(pb, pc, polygon[i]),
                 t3 = turn(pc, pa, polygon[i]);
    // Strictly inside means the same side of all three edges; a vertex on an edge does not block
    // the ear.
    if (orientation > 0 ? (t1 > 0 && t2 > 0 && t3 > 0) : (t1 < 0 && t2 < 0 && t3 < 0)) return true;
  }
  return false;
}

void cutEars(const Group& group, const AcGePoint3dArray& projected, const AcGeVector3d& normal,
             Faces& out) {
  AcGePoint3dArray polygon = projected;
  // Maps positions in the shrinking polygon to the points in projected; both lists must lose the
  // same entry at each cut.
  std::vector<int> index(projected.length());
  for (int i = 0; i < projected.length(); ++i) index[i] = i;
  const bool clockwise = M_PolyIsClockWise(polygon) == 1;
  auto emit = [&](int i, int j, int k) {
    const AcGeVector3d earNormal = M_GetNormal(projected[i], projected[j], projected[k]);
    if (earNormal.isCodirectionalTo(normal))
      addTriangle(out, group, k, j, i);
    else
      addTriangle(out, group, i, j, k);
  };
  int j = 0;
  for (int step = 0; step < kMostEarSteps; ++step) {
    const int m = polygon.length();
    if (m < 3) return;
    if (m == 3) {
      emit(index[0], index[1], index[2]);
      return;
    }
    if (j == m) j = 0;
    // All three wrap around: with m 5 and j 4 the corner is 4, 0, 1. After that cut m is 4 and j
    // 5, past the reset above, which is why a needs the modulo as well.
    const int a = j % m, b = (j + 1) % m, c = (j + 2) % m;
    const double t = turn(polygon[a], polygon[b], polygon[c]);
    // An ear must turn the way the outline runs. A turn of 0 is accepted too, so collinear
    // vertices can also be removed.
    if ((clockwise ? t <= 0 : t >= 0) && !diagonalCrosses(polygon, a, c) &&
        !earHoldsVertex(polygon, a, b, c)) {
      emit(index[a], index[b], index[c]);
      polygon.removeAt(b);
      index.erase(index.begin() + b);
    }
    ++j;
  }
}

void triangulate(const Group& group, Faces& out) {
  // One loop of up to four vertices takes at most five entries and is already a valid mesh face.
  // Five vertices make six entries and are cut.
  if (group.loops.size() < 6) {
    out.push_back(group.shellIndex);
    return;
  }
  // Works on a copy in the same order, so that a projected index still fits shellIndex.
  AcGePoint3dArray projected = group.points;
  AcGeVector3d normal;
  // A face without a usable plane yields nothing.
  if (!projectIntoPlane(projected, normal)) return;
  if (group.hasHole)
    cutWithHoles(group, projected, out);
  else
    cutEars(group, projected, normal, out);
}

}  // namespace

namespace plandb {

// Walks a list of counts, each followed by that many vertex indices; a negative count is a hole in
// the face before it. In 4, 0, 1, 2, 3, -3, 4, 5, 6 the loop at 0 sees -3 coming and waits, and
// the loop at 5 reaches the end, so both are cut as one group.
Faces ShellMeshFaces(int nbVertex, const AcGePoint3d* vertices, int faceListSize,
                     const int* faceList) {
  Faces out;
  Group group;
  bool skipping = false;  // the group's face named a vertex outside the list
  for (int pos = 0; pos < faceListSize;) {
    const int count = faceList[pos], n = std::abs(count);
    if (n > faceListSize - pos - 1) break;  // runs past the list
    const int* indices = faceList + pos + 1;
    const int after = pos + n + 1;
    // The end of the list reads as 0, which counts as the start of a new face and so releases the
    // last group.
    const int nextCount = after < faceListSize ? faceList[after] : 0;
    bool inRange = true;
    for (int i = 0; i < n; ++i) inRange = inRange && indices[i] >= 0 && indices[i] < nbVertex;
    // Only a face changes the flag, so its holes are dropped along with it. A hole with a bad
    // index is left out alone, and its face is kept.
    if (count >= 0) skipping = !inRange;
    if (inRange && !skipping) group.addLoop(count, indices, vertices);
    if (nextCount >= 0) {
      if (!group.loops.empty()) triangulate(group, out);
      group.clear();
    }
    pos = after;
  }
  return out;
}

}  // namespace plandb
