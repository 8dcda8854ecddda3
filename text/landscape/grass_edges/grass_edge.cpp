/*
 * Turns a boundary curve into a tufted polyline by walking along it at the distances of the tuft
 * profile and pushing each point out at a right angle to the local direction. DrawGrassEdge
 * measures the curve, finds its turning sense and checks the repeat count before the points are
 * worked out. The turning sense and the inward sign are both found by trial offsets whose lengths
 * are compared with the original.
 */
#include "text/landscape/grass_edges/grass_edge.h"

#include <cmath>
#include <memory>

#include "host/db/curve.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "text/landscape/common/boundary_hatch.h"
#include "text/landscape/common/offset_curves.h"
#include "text/landscape/common/plane_geometry.h"
#include "text/landscape/grass_edges/grass_tuft_profile.h"

namespace text {
namespace {

std::unique_ptr<AcDbPolyline> openPolyline(const AcGePoint2dArray& points,
                                           const AcGeDoubleArray* bulges) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(i, points[i], bulges && i < bulges->length() ? (*bulges)[i] : 0);
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  return polyline;
}

}  // namespace

int tuftRepeats(double length, double tooth) {
  // With tooth 1, a length of 1999 gives 100.95 and so 100 repeats, while 2000 gives 101 and is
  // refused. Capping before the cast keeps huge quotients, or the infinity of a zero tooth, out of
  // the int conversion.
  const double repeats = length / (kTuftRepeat * tooth) + 1;
  return repeats > kMostTuftRepeats + 1 ? kMostTuftRepeats + 1 : static_cast<int>(repeats);
}

AcGePoint2dArray grassEdgePoints(const AcDbCurve& curve, double length, double tooth,
                                 bool counterClockwise) {
  const double repeat = kTuftRepeat * tooth;
  const int n = tuftRepeats(length, tooth);
  const double outward = counterClockwise ? -M_PI / 2 : M_PI / 2;
  AcGePoint2dArray points;
  double previousDistance = 0;
  bool found = false;
  AcGePoint2d previous;
  for (int c = 0; c < n; ++c) {
    for (const TuftPoint& entry : GrassTuftProfile) {
      const double d = (c + entry.t) * repeat;
      // Where the profile steps back, the chord from the previous point runs against the curve;
      // half a turn restores the forward direction, so the tuft stays on the same side.
      const double turnOver = d < previousDistance ? M_PI : 0;
      previousDistance = d;
      AcGePoint3d at;
      // The last repeat is cut at the curve's end: length 50 with tooth 1 gives 3 repeats, and the
      // third loses its entries from t = 0.5 on.
      if (d >= length || curve.getPointAtDist(d, at) != Acad::eOk) continue;
      const AcGePoint2d p = at.convert2d();
      // The first point has no predecessor to give a direction, so it stays on the curve.
      if (!found) {
        points.append(p);
      } else {
        const double a = angleFrom(previous, p) + turnOver + outward;
        const double out = entry.h * repeat;
        points.append(AcGePoint2d(p.x + out * std::cos(a), p.y + out * std::sin(a)));
      }
      found = true;
      // Keeps the point on the curve, not the pushed-out one, so tuft heights don't bend the next
      // direction.
      previous = p;
    }
  }
  return points;
}

int IsCurveCounterClockwise(const AcDbCurve& curve, double length) {
  const double s = length / 20;
  AcGePoint2dArray samples;
  for (int i = 0; i < 20; ++i) {
    AcGePoint3d p;
    if (curve.getPointAtDist(i * s, p) == Acad::eOk) samples.append(p.convert2d());
  }
  if (samples.length() < 2) return 0;
  const std::unique_ptr<AcDbPolyline> trial = openPolyline(samples, nullptr);
  // Which side the offset falls on need not be known: longer on the right or shorter on the left
  // both mean counterclockwise. A straight line gives equal lengths and so 0.
  const OffsetCurves offset(*trial, s * 0.25);
  if (!offset.first()) return 0;
  double offsetLength = 0, trialLength = 0;
  AcGePoint3d offsetStart;
  if (!M_GetCurveLength(offset.at(0), offsetLength) || !M_GetCurveLength(trial.get(), trialLength) ||
      offset.at(0)->getStartPoint(offsetStart) != Acad::eOk)
    return 0;
  double delta =
      angleFrom(samples[0], offsetStart.convert2d()) - angleFrom(samples[0], samples[1]);
  if (delta < 0) delta += 2 * M_PI;
  return (offsetLength > trialLength && delta > M_PI) ||
         (offsetLength < trialLength && delta < M_PI);
}

int GetInwardOffsetSign(const AcDbCurve& curve) {
  double length = 0;
  if (!M_GetCurveLength(&curve, length) || length <= 0.001) return -1;
  const OffsetCurves offset(curve, -0.001);
  double total = 0;
  for (int i = 0; i < offset.count(); ++i) {
    double piece = 0;
    if (offset.at(i) && M_GetCurveLength(offset.at(i), piece)) total += piece;
  }
  // If the small negative offset came out longer, negative is outward and inward is +1. A failed
  // offset totals 0 and gives -1.
  return total != 0 && total > length ? 1 : -1;
}

int DrawGrassEdge(const CString& layer, const AcDbCurve* curve, double tooth, bool hatch) {
  double length = 0;
  if (!curve || !M_GetCurveLength(curve, length)) return 0;
  const bool ccw = IsCurveCounterClockwise(*curve, length) != 0;
  const int repeats = tuftRepeats(length, tooth);
  // Written as a negation so that a NaN tooth is refused too.
  if (!(tooth > 0) || repeats > kMostTuftRepeats || repeats < 1) {
    acutPrintf(L"\n面积太大，绘制失败!");
    return 0;
  }
  auto edge = openPolyline(grassEdgePoints(*curve, length, tooth, ccw), nullptr);
  edge->setClosed(curve->isClosed());
  edge->setColorIndex(256);
  edge->setLayer(layer);
  if (!M_Append(edge.get())) return 0;
  // From here the drawing owns the edge, so it is closed, not deleted.
  AcDbPolyline* added = edge.release();
  const int result = hatch ? MakeBoundaryHatch(layer, 256, added, L"PXA_PAT158", 6 * tooth) : 1;
  added->close();
  return result;
}

int DrawGrassEdgeOnOutline(const CString& layer, const AcGePoint2dArray& points,
                           const AcGeDoubleArray& bulges, double tooth) {
  const std::unique_ptr<AcDbPolyline> outline = openPolyline(points, &bulges);
  return DrawGrassEdge(layer, outline.get(), tooth, false);
}

}  // namespace text
