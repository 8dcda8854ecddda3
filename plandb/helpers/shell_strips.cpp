#include "plandb/helpers/shell_strips.h"

#include "host/ge/point3d.h"
#include "plandb/helpers/points.h"

void M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                const AcGePoint3d& p4, AcGePoint3dArray& vertices, AcGeIntArray& faces) {
  faces.append(4);
  for (const AcGePoint3d* p : {&p1, &p2, &p3, &p4}) {
    faces.append(vertices.length());
    vertices.append(*p);
  }
}

void M_DrawGetExtendPts(AcGePoint3dArray& points) { plandb::joinStripSegments(points, true); }

void plandb::joinStripSegments(AcGePoint3dArray& points, bool closed, JoinHeights heights) {
  const int segments = points.length() / 2;
  const int joins = closed ? segments : segments - 1;
  for (int i = 0; i < joins; ++i) {
    const int next = (i + 1) % segments;
    // A segment of no length has no line to cross.
    if (points[2 * i].isEqualTo(points[2 * i + 1]) ||
        points[2 * next].isEqualTo(points[2 * next + 1]))
      continue;
    AcGePoint3d crossing;
    // Each join is taken from the points as they stand: the first segment's start has moved by
    // the time the last segment joins it.
    if (!M_Inters(points[2 * i], points[2 * i + 1], points[2 * next], points[2 * next + 1], 0,
                  crossing))
      continue;
    AcGePoint3d& end = points[2 * i + 1];
    AcGePoint3d& start = points[2 * next];
    const bool kept = heights == JoinHeights::kKept;
    end.set(crossing.x, crossing.y, kept ? end.z : 0.0);
    start.set(crossing.x, crossing.y, kept ? start.z : 0.0);
  }
}
