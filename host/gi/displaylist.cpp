#include "host/gi/displaylist.h"

#include "host/gi/tessellate.h"

#include <algorithm>
#include <numbers>

namespace {

// Gathers the points that bound each kind of primitive.
struct BoundingPoints {
  std::vector<AcGePoint3d>& out;

  void operator()(const AcGiPolylinePrimitive& p) { out.insert(out.end(), p.points.begin(), p.points.end()); }
  void operator()(const AcGiPolygonPrimitive& p) { out.insert(out.end(), p.points.begin(), p.points.end()); }
  void operator()(const AcGiPlinePrimitive& p) {
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double halfWidth = std::max(p.startWidths[i], p.endWidths[i]) / 2;
      for (double dx : {-halfWidth, halfWidth}) {
        for (double dy : {-halfWidth, halfWidth}) out.push_back(p.points[i] + AcGeVector3d(dx, dy, 0));
      }
      if (i + 1 < n || p.closed) {
        const AcGePoint3d& next = p.points[(i + 1) % n];
        acgiAppendBulgePoints(p.points[i], next, p.bulges[i], p.normal, p.points[i].distanceTo(next) * 1e-3, out);
      }
    }
  }
  void operator()(const AcGiCirclePrimitive& p) {
    const AcGeVector3d start = p.normal.perpVector() * p.radius;
    acgiAppendArcPoints(p.center, p.normal, start, 2 * std::numbers::pi, p.radius * 1e-3, out);
  }
  void operator()(const AcGiArcPrimitive& p) {
    acgiAppendArcPoints(p.center, p.normal, p.startVector, p.sweepAngle, p.radius * 1e-3, out);
  }
  void operator()(const AcGiTextPrimitive& p) {
    const AcGeVector3d along = p.direction * p.width;
    const AcGeVector3d up = p.normal.crossProduct(p.direction).normal() * p.height;
    for (const AcGeVector3d& corner : {AcGeVector3d(), along, up, along + up}) out.push_back(p.position + corner);
  }
  void operator()(const AcGiShellPrimitive& p) { out.insert(out.end(), p.vertices.begin(), p.vertices.end()); }
  void operator()(const AcGiMeshPrimitive& p) { out.insert(out.end(), p.vertices.begin(), p.vertices.end()); }
  void operator()(const AcGiImagePrimitive& p) {
    for (const AcGeVector3d& corner : {AcGeVector3d(), p.u, p.v, p.u + p.v}) out.push_back(p.position + corner);
  }
  void operator()(const AcGiInfiniteLinePrimitive&) {}
};

}  // namespace

bool acgiDisplayListExtents(const AcGiDisplayList& list, AcGePoint3d& minPoint, AcGePoint3d& maxPoint) {
  bool found = false;
  std::vector<AcGePoint3d> points;
  for (const AcGiPrimitive& primitive : list.primitives) {
    points.clear();
    std::visit(BoundingPoints{points}, primitive.shape);
    for (const AcGePoint3d& p : points) {
      if (!found) {
        minPoint = maxPoint = p;
        found = true;
      }
      minPoint.set(std::min(minPoint.x, p.x), std::min(minPoint.y, p.y), std::min(minPoint.z, p.z));
      maxPoint.set(std::max(maxPoint.x, p.x), std::max(maxPoint.y, p.y), std::max(maxPoint.z, p.z));
    }
  }
  return found;
}
