/*
 * Turns plan geometry into the vertex and face lists that shells are drawn from. A face is a
 * vertex count followed by that many indices, and builders append to both lists, so several calls
 * can fill one shell. appendBandFaces offsets a line to both sides, has M_DrawGetExtendPts mitre
 * each side, then sends two triangles per segment through M_AddPoint. Vertices are not shared
 * between faces.
 */
#include "plandb/entities/site/courts/court_faces.h"

#include <algorithm>
#include <cmath>

#include "host/ge/circarc3d.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_strips.h"

namespace plandb::courts {

void M_DrawGetExtendPts(AcGePoint3dArray& points) { joinStripSegments(points, false); }

namespace face_lists {

void appendVertex(const AcGePoint3d& p, AcGePoint3dArray& points, AcGeIntArray& faces) {
  points.append(p);
  // The index is taken after the append: with 6 points already present, the new one is number 6.
  // The two lists must therefore always be filled and cleared together.
  faces.append(points.length() - 1);
}

}  // namespace face_lists

void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                AcGePoint3dArray& points, AcGeIntArray& faces) {
  // The count has to precede the indices. Two triangles put into empty lists give 3, 0, 1, 2 and
  // then 3, 3, 4, 5.
  faces.append(3);
  const bool counterClockwise = M_IsPtRightLine(p1, p2, p3) > 0;
  face_lists::appendVertex(p1, points, faces);
  face_lists::appendVertex(counterClockwise ? p2 : p3, points, faces);
  face_lists::appendVertex(counterClockwise ? p3 : p2, points, faces);
}

void M_AddPoint(AcGePoint3dArray a, AcGePoint3dArray b, AcGePoint3dArray& points,
                AcGeIntArray& faces) {
  if (a.length() < 2 || b.length() < 2) return;
  AcGePoint3dArray outline = a;
  outline.append(b);
  // The test runs on the joined outline, so the direction of either list alone does not matter;
  // the lists are copies and the caller's stay as they were.
  if (M_PolyIsClockWise(outline)) outline.reverse();
  faces.append(outline.length());
  for (const AcGePoint3d& p : outline) face_lists::appendVertex(p, points, faces);
}

namespace band_faces {

AcGePoint3d flat(const AcGePoint3d& p, double z = 0) { return AcGePoint3d(p.x, p.y, z); }

}  // namespace band_faces

void appendBandFaces(const AcGePoint3dArray& points, double z, double halfWidth,
                     AcGePoint3dArray& vertices, AcGeIntArray& faces) {
  if (points.length() < 2) return;
  const int segments = points.length() - 1;
  AcGePoint3dArray left(2 * segments), right(2 * segments);
  for (int i = 1; i < points.length(); ++i) {
    const AcGePoint3d a = band_faces::flat(points[i - 1]), b = band_faces::flat(points[i]);
    const double direction = M_Angle(a, b);
    for (const AcGePoint3d& p : {a, b}) {
      AcGePoint3d l, r;
      M_Polar(p, direction + M_PI / 2, halfWidth, l);
      M_Polar(p, direction - M_PI / 2, halfWidth, r);
      left.append(l);
      right.append(r);
    }
  }
  // Each side is mitred separately. For (0,0), (10,0), (10,10) and half-width 1, the left edges y
  // = 1 and x = 9 meet at (9, 1), the right edges y = -1 and x = 11 at (11, -1).
  courts::M_DrawGetExtendPts(left);
  courts::M_DrawGetExtendPts(right);
  for (int j = 0; j + 1 < left.length(); j += 2) {
    const AcGePoint3d ls = band_faces::flat(left[j], z), le = band_faces::flat(left[j + 1], z),
                      rs = band_faces::flat(right[j], z), re = band_faces::flat(right[j + 1], z);
    // Both triangles share the diagonal from the left end to the right start, so together they
    // fill the segment. The height is applied only now because the mitring works in plan.
    M_AddPoint(le, ls, rs, vertices, faces);
    M_AddPoint(le, rs, re, vertices, faces);
  }
}

AcGePoint3d localPoint(const AcGeMatrix3d& m, double x, double y) {
  return AcGePoint3d(x, y, 0).transformBy(m);
}

bool hasCircle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  return AcGeCircArc3d(p1, p2, p3).radius() > 0;
}

void M_GetPoint(const AcGePoint3d& start, const AcGePoint3d& on, const AcGePoint3d& end,
                AcGePoint3dArray& points) {
  points.setLogicalLength(0);
  if (!hasCircle(start, on, end)) {
    points.append(start);
    points.append(end);
    return;
  }
  const AcGeCircArc3d arc(start, on, end);
  const double length = arc.length(arc.startAng(), arc.endAng());
  // The division truncates: length 9 gives 4 points spaced 3 apart, while length 3 would give 1
  // and is raised to the two ends.
  arc.getSamplePoints(std::max(2, static_cast<int>(length / 2)), points);
}

}  // namespace plandb::courts
