#include "plandb/entities/landscape/polyline_sampling.h"

#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"

namespace plandb::landscape {

namespace {

constexpr double kLeastStep = 0.2;
constexpr int kMostPieces = 50;

// The pieces of an arc of that length; none for a length that is not a number (a damaged
// outline's bulge).
int arcPieces(double length, double step) {
  double piece = step < kLeastStep ? kLeastStep : step;
  if (length < 10 * step) piece = length * 0.1;
  const double pieces = length / piece;
  if (!(pieces >= 1)) return 0;
  return pieces > kMostPieces ? kMostPieces : static_cast<int>(pieces);
}

// Appends the points segment `i` adds; true when it added one. Each segment is taken on its own,
// so that long outlines sample in linear time.
bool sampleSegment(const AcDbPolyline& polyline, unsigned int i, double step,
                   AcGePoint3dArray& out) {
  switch (polyline.segType(i)) {
    case AcDbPolyline::kLine: {
      AcGeLineSeg3d line;
      if (polyline.getLineSegAt(i, line) != Acad::eOk) return false;
      out.append(line.endPoint());
      return true;
    }
    case AcDbPolyline::kArc: {
      AcGeCircArc3d arc;
      if (polyline.getArcSegAt(i, arc) != Acad::eOk) return false;
      const double from = arc.paramOf(arc.startPoint()), to = arc.paramOf(arc.endPoint());
      const double length = arc.length(from, to);
      const int pieces = arcPieces(length, step);
      for (int j = 1; j <= pieces; ++j) out.append(arc.evalPoint(from + (to - from) * j / pieces));
      return pieces > 0;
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
