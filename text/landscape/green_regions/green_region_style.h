// The fill settings of a green region as the green-region window holds them, given to new regions
// and to existing ones, and read back from a region.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

class AcdbPxaGreenReg;

namespace text {

struct Rgb {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
  bool operator==(const Rgb&) const = default;
};

struct GreenRegionStyle {
  Rgb start{8, 180, 23};
  Rgb end{25, 99, 24};
  CString pattern = L"AR-SAND";
  double patternScale = 0;
  double patternAngle = 0;
  int gradient = 0;  // 0 to 8, "LINEAR" .. "INVCURVED"
  double gradientAngle = 0;
  int showBorder = 1;
  int showGradient = 1;
  int showPattern = 1;
};

// The region's colours, pattern, angles and switches become the style's; its boundary and layer
// stay.
void applyGreenRegionStyle(AcdbPxaGreenReg& region, const GreenRegionStyle& style);
// The style the region shows.
GreenRegionStyle greenRegionStyleOf(const AcdbPxaGreenReg& region);

// The outline without the points that lie within 0.001 of the next one (a run of coincident
// points keeps its last); the last point always stays.
void cleanGreenOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                       AcGePoint2dArray& cleanPoints, AcGeDoubleArray& cleanBulges);

// One green region of the style along the outline, on the layer: 1 when appended. Nothing with
// fewer than 3 points, lists of different lengths, or an outline the host refuses as a boundary.
int CreateGreenRegion(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                      const CString& layer, const GreenRegionStyle& style);

}  // namespace text
