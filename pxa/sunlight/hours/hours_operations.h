// The sunlight panel's operations on hours at points and along curves: 2 analyses picked points,
// 10 writes the results stored in analysed points to a workbook, 11 labels curves at a spacing.
#pragma once

#include "host/base/cstring.h"
#include "pxa/sunlight/hours/sun_hours.h"

class AcDbCurve;

namespace pxa {

class CRizhao;

// The result of one analysed point: the command-line text and its three stored values.
struct PointResult {
  CString text, total, longest, period;
};
PointResult PointResultOf(const SunTally& tally, double step, const std::vector<double>& run);

// The points along the curve at the spacing from its start parameter, its end not sampled.
std::vector<AcGePoint3d> CurveSamplePoints(const AcDbCurve& curve, double spacing);

void PointSunlight(CRizhao& panel);
void ExportPointResults(CRizhao& panel);
void CurveSunlight(CRizhao& panel);

}  // namespace pxa
