// What the measuring, coordinate and zoom-out tools work out from the points the user gives.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "mapdesk/map/map_extent.h"

// The zoom-out tool's ratio about the point pressed.
constexpr double kZoomOutRatio = 1.5;

// The length of the line through the points, in map units.
double MeasuredLength(const std::vector<AcGePoint3d>& points);
// The area the closed polygon through the points encloses, positive whichever way it runs.
double MeasuredArea(const std::vector<AcGePoint3d>& points);

// The texts of status pane 0: "长度: %.3f", "面积: %.3f" (absolute values) and
// "坐标:X=%.3f Y=%.3f".
CString LengthText(double length);
CString AreaText(double area);
CString CoordinateText(const AcGePoint3d& point);

// The extent centred at the point, `ratio` times as wide and as high as the one shown.
MapExtent ExtentCentredAt(const MapExtent& shown, const AcGePoint3d& at, double ratio);
