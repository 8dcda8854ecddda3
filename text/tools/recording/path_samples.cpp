/*
 * Measures a curve and picks points along it at equal distances, and sets how often a progress
 * meter moves.
 */
#include "text/tools/recording/path_samples.h"

#include <algorithm>

#include "host/db/curve.h"

namespace text {

std::vector<AcGePoint3d> pathSamples(const AcDbCurve* curve, double step) {
  std::vector<AcGePoint3d> samples;
  double endParam = 0, length = 0;
  if (!curve || step <= 0 || curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, length) != Acad::eOk)
    return samples;
  // Length 10 and step 4 give 0, 4 and 8; length 8 gives only 0 and 4. Multiplying avoids the
  // rounding error a running sum would gather.
  for (long i = 0; i * step < length; ++i) {
    AcGePoint3d point;
    if (curve->getPointAtDist(i * step, point) == Acad::eOk) samples.push_back(point);
  }
  return samples;
}

// 400 samples give 1, raised to 2; 1200 give 3.
int progressStep(int samples) { return std::max(2, samples / 500 + 1); }

}  // namespace text
