// Plane conversions between the city's local grid and the Beijing grid's 1.5-degree and 3-degree
// zones: fixed chains of four-parameter similarity transforms with false offsets.
#pragma once

#include "host/ge/point2d.h"

namespace layer {

enum class GridSystem { kLocal, kZone15, kZone3 };

struct GridConversion {
  GridSystem from;
  GridSystem to;
};

// The six modes 0 to 5; false for any other.
bool gridConversionOf(int mode, GridConversion& conversion);
// The system's printed name.
const wchar_t* gridSystemName(GridSystem system);
// The point converted by the mode (0 to 5).
AcGePoint2d convertGridPoint(int mode, const AcGePoint2d& point);

}  // namespace layer
