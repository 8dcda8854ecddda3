// Where flash3d stands its camera: points along a path curve at equal steps.
#pragma once

#include <vector>

#include "host/ge/point3d.h"

class AcDbCurve;

namespace text {

// The points at distances 0, step, 2 step, ... below the curve's length; the end point never.
// None for no curve or a step that is not positive.
std::vector<AcGePoint3d> pathSamples(const AcDbCurve* curve, double step);

// The progress meter moves at every this many samples of n: n / 500 + 1, at least 2.
int progressStep(int samples);

}  // namespace text
