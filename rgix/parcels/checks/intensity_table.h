// The built-in development-intensity limits: per region type, land-use class, height class and
// area class, the largest plot ratio and building density and the smallest green ratio.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

enum class LandUseClass { kNone, kR, kA1, kB14, kB1, kM, kW };

struct IntensityLimit {
  double maxFar;      // floor-area ratio
  double maxDensity;  // building density, percent
  double minGreen;    // green ratio, percent
};

// The class of a code (letters compared without regard to case); kNone for codes the table
// does not cover (A2, B2, U and the like).
LandUseClass landUseClass(const CString& code);
// The height class of a height limit in metres within the class.
int heightClass(LandUseClass cls, int height);
// The area class of a net area in square metres: 0 below 2500 up to 4 from 20000.
int areaClass(double area);
// The smallest net area for a code of R, A, B or U at the height limit, else 0.
double minimumLandArea(const CString& code, int height);
// The table cell; null for a region type outside 0..2 or a class of kNone.
const IntensityLimit* intensityLimit(int region, LandUseClass cls, int heightClass, int areaClass);

}  // namespace rgix
