#include "plandb/entities/landscape/polyline_sampling.h"

namespace plandb::landscape {

namespace {

constexpr double kLeastStep = 0.2;
constexpr int kMostPieces = 50;

// The pieces of an arc of that length.
int arcPieces(double length, double step) {
  double piece = step < kLeastStep ? kLeastStep : step;
  if (length < 10 * step) piece = length * 0.1;
  if (piece == 0) return 0;
  const int pieces = static_cast<int>(length / piece);
  return pieces > kMostPieces ? kMostPieces : pieces;
}

// Appends the points segment `i` adds; true when it added one.
bool sampleSegment(const AcDbPolyline& polyline, unsigned int i, double step,
                   AcGePoint3dArray& out) {
  const unsigned int count = polyline.numVerts();
  switch (polyline.segType(i)) {
    case AcDbPolyline::kLine: {
      AcGePoint3d end;
      if (polyline.getPointAt((i + 1) % count, end) != Acad::eOk) return false;
      out.append(end);
      return true;
    }
    case AcDbPolyline::kArc: {
      double from = 0, to = 0;
      if (polyline.getDistAtParam(i, from) != Acad::eOk ||
          polyline.getDistAtParam(i + 1.0, to) != Acad::eOk)
        return false;
      const double length = to - from;
      const int pieces = arcPieces(length, step);
      bool added = false;
      for (int j = 1; j <= pieces; ++j) {
        AcGePoint3d p;
        if (polyline.getPointAtDist(from + length * j / pieces, p) != Acad::eOk) continue;
        out.append(p);
        added = true;
      }
      return added;
    }
    default: return false;
  }
}

}  // namespace

int samplePolyline(const AcDbPolyline* polyline, double step, AcGePoint3dArray& points,
                   Samples how) {
  if (!polyline || polyline->numVerts() < 1) return 0;
  const unsigned int count = polyline->numVerts();
  const unsigned int segments = count - 1 + (polyline->isClosed() ? 1 : 0);
  AcGePoint3dArray collected;
  AcGePoint3d first;
  polyline->getPointAt(0, first);
  collected.append(first);
  bool any = false;
  for (unsigned int i = 0; i < segments; ++i)
    any = sampleSegment(*polyline, i, step, collected) || any;
  if (!any) return 0;
  if (how == Samples::kReplace) points.setLogicalLength(0);
  points.append(collected);
  return 1;
}

}  // namespace plandb::landscape
