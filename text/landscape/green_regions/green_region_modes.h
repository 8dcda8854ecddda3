// The six ways PxaGreenReg works, each with the style of the green-region window.
#pragma once

#include "host/base/cstring.h"
#include "text/landscape/green_regions/green_region_style.h"

namespace text {

class CMkGreenReg;

// Modes 0 to 3: a boundary around a picked point, one per selected polyline, traced point by
// point, or joined from curves picked in order; a green region of the style along each.
void GreenRegionByPoint(const GreenRegionStyle& style);
void GreenRegionsByPolylines(const GreenRegionStyle& style);
void GreenRegionByTrace(const GreenRegionStyle& style);
void GreenRegionByCurves(const GreenRegionStyle& style);
// Mode 4: the settings of the first selected region shown in the window.
void GetGreenRegionSettings(CMkGreenReg& window);
// Mode 5: the style given to every selected region (their boundaries and layers stay).
void ApplyGreenRegionSettings(const GreenRegionStyle& style);

}  // namespace text
