/*
 * Draws a contour halfway between two picked ones. PickAdjacentContours gets the pair,
 * middleContourPoints samples both curves with equal counts and averages the samples pair by pair,
 * and appendContourSpline runs a spline through the averages. The shorter curve sets the number of
 * samples; the longer one is walked from its point nearest the shorter one's first sample, so that
 * the pairs start side by side.
 */
#include "text/terrain/contours/middle_contour.h"

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/spline.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "text/common/entity_picks.h"
#include "text/terrain/contours/contours_commands.h"

namespace text {
namespace {

// The least spacing on the shorter curve. The count is rounded down, so real steps are this long
// or longer.
constexpr double kMiddleStep = 2;

// The n + 1 samples of the shorter curve: n at equal distances from its start, then its end.
bool shorterSamples(const AcDbCurve* curve, double length, int n, AcGePoint3dArray& samples) {
  for (int i = 0; i < n; ++i) {
    AcGePoint3d point;
    if (curve->getPointAtDist(length * i / n, point) != Acad::eOk) return false;
    samples.append(point);
  }
  AcGePoint3d end;
  // Reads the end point directly, so rounding in the distance cannot overshoot the curve. It also
  // yields one sample when n is 0.
  if (curve->getEndPoint(end) != Acad::eOk) return false;
  samples.append(end);
  return true;
}

// The n + 1 points of the longer curve taken as closed, from its point nearest the first sample.
bool longerSamples(const AcDbCurve* curve, double length, int n, const AcGePoint3d& first,
                   AcGePoint3dArray& samples) {
  AcGePoint3d nearest;
  double start = 0;
  if (curve->getClosestPointTo(first, nearest, false) != Acad::eOk ||
      curve->getDistAtPoint(nearest, start) != Acad::eOk)
    return false;
  for (int j = 0; j <= n; ++j) {
    // n is 0 for a very short curve, and the test avoids dividing by it.
    double d = (n ? length * j / n : 0) + start;
    // Carries on from the curve's start after its end. With length 20, n 4 and start 15, d runs
    // 15, 0, 5, 10, 15.
    if (d >= length) d -= length;
    AcGePoint3d point;
    if (curve->getPointAtDist(d, point) != Acad::eOk) return false;
    samples.append(point);
  }
  return true;
}

}  // namespace

bool middleContourPoints(AcDbObjectId firstId, AcDbObjectId secondId, AcGePoint3dArray& points) {
  Opened<AcDbCurve> first(firstId, AcDb::kForRead), second(secondId, AcDb::kForRead);
  double firstLength = 0, secondLength = 0;
  if (!first || !second || !M_GetCurveLength(first.get(), firstLength) ||
      !M_GetCurveLength(second.get(), secondLength))
    return false;
  const bool firstShorter = firstLength <= secondLength;
  const AcDbCurve* shorter = firstShorter ? first.get() : second.get();
  const AcDbCurve* longer = firstShorter ? second.get() : first.get();
  const double shortLength = firstShorter ? firstLength : secondLength;
  const double longLength = firstShorter ? secondLength : firstLength;
  // A length of 9.5 gives n 4: samples at 0, 2.375, 4.75 and 7.125, then the end, five in all.
  // Below length 2, n is 0 and one sample is left.
  const int n = static_cast<int>(shortLength / kMiddleStep);
  AcGePoint3dArray a, b;
  if (!shorterSamples(shorter, shortLength, n, a) ||
      !longerSamples(longer, longLength, n, a[0], b) || a.length() != b.length())
    return false;
  // Heights are averaged too, so contours at 10 and 12 give points at 11.
  for (int k = 0; k < a.length(); ++k)
    points.append(AcGePoint3d((a[k].x + b[k].x) / 2, (a[k].y + b[k].y) / 2, (a[k].z + b[k].z) / 2));
  return true;
}

AcDbObjectId appendContourSpline(const CString& layer, const AcGePoint3dArray& fitPoints) {
  auto* spline = new AcDbSpline(fitPoints, AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0));
  spline->setDatabaseDefaults();
  spline->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(spline, id)) {
    // A refused spline is still owned here; an appended one belongs to the database and is only
    // closed.
    delete spline;
    return AcDbObjectId();
  }
  spline->close();
  return id;
}

int MakeMiddleContour(const CString& layer, AcDbObjectId first, AcDbObjectId second) {
  AcGePoint3dArray points;
  // A spline needs two points or more, so a pair whose shorter curve is under 2 long draws
  // nothing.
  if (!middleContourPoints(first, second, points) || points.length() < 2) return 0;
  return appendContourSpline(layer, points).isNull() ? 0 : 1;
}

int PickAdjacentContours() {
  const CString layer = M_GetLayerText(L"DX-DGX", 0);
  // The -4 entries are filter operators and must stay balanced: one of the three types, and the
  // contour layer as well. The layer goes in as a raw pointer, since a variadic call does not
  // convert a CString.
  const ResbufChain filter(acutBuildList(-4, L"<AND", -4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0,
                                         L"POLYLINE", RTDXF0, L"SPLINE", -4, L"OR>", 8,
                                         layer.GetString(), -4, L"AND>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectAdjacentContours, filter.get(), ids) != RTNORM) return 0;
  if (ids.length() != 2) {
    acutPrintf(L"\n错误!只能选择两条相邻的等高线。");
    return 0;
  }
  return MakeMiddleContour(layer, ids[0], ids[1]);
}

}  // namespace text
