/*
 * Decides which triangles lie inside a boundary polyline. boundaryRing turns the polyline into
 * plan points, and triangleInsideRing adds up the angles by which these turn about the triangle's
 * centroid. An outside point sums to about zero, so the test needs only a small threshold and
 * works for either direction of the boundary.
 */
#include "text/terrain/tin/boundary_ring.h"

#include <cmath>

#include "host/db/polyline.h"
#include "host/ge/pi.h"
#include "plandb/helpers/points.h"

namespace text {
namespace {

constexpr double kRingStep = 20;
constexpr double kOutside = 0.001;

}  // namespace

AcGePoint3dArray boundaryRing(const AcDbPolyline* boundary) {
  AcGePoint3dArray ring;
  double end = 0, length = 0;
  if (boundary->getEndParam(end) == Acad::eOk && boundary->getDistAtParam(end, length) == Acad::eOk) {
    // A boundary shorter than 20 gives n 0, so the loop is skipped, L/n is never formed and the
    // vertices alone make the ring. A length of 50 gives two samples 25 apart.
    const int n = static_cast<int>(length / kRingStep);
    for (int i = 0; i < n; ++i) {
      AcGePoint3d point;
      if (boundary->getPointAtDist(i * (length / n), point) != Acad::eOk) continue;
      ring.append(AcGePoint3d(point.x, point.y, 0));
    }
  }
  for (unsigned int i = 0; i < boundary->numVerts(); ++i) {
    AcGePoint2d vertex;
    boundary->getPointAt(i, vertex);
    ring.append(AcGePoint3d(vertex.x, vertex.y, 0));
  }
  return ring;
}

double windingSum(const AcGePoint3d& point, const AcGePoint3dArray& ring) {
  if (ring.isEmpty()) return 0;
  // Starting from the last point includes the closing side, without which the turns would not add
  // up to whole circles.
  double previous = M_Angle(point, ring.last());
  double sum = 0;
  for (const AcGePoint3d& corner : ring) {
    const double angle = M_Angle(point, corner);
    double turn = angle - previous;
    // Angles jump at the full circle: from 350° to 10° the difference is −340°, which becomes the
    // true turn of 20°.
    if (turn > kPi) turn -= 2 * kPi;
    if (turn < -kPi) turn += 2 * kPi;
    sum += turn;
    previous = angle;
  }
  return sum;
}

bool triangleCentroid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      AcGePoint3d& centroid) {
  const AcGePoint3d middle12((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, 0);
  const AcGePoint3d middle02((p0.x + p2.x) / 2, (p0.y + p2.y) / 2, 0);
  return M_Inters(p0, middle12, p1, middle02, 1, centroid) == 1;
}

bool triangleInsideRing(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        const AcGePoint3dArray& ring) {
  AcGePoint3d centroid;
  if (!triangleCentroid(p0, p1, p2, centroid)) return true;
  return std::fabs(windingSum(centroid, ring)) >= kOutside;
}

}  // namespace text
