/*
 * Works out lengths, areas and extents from map points and words the results for the status pane;
 * nothing is kept between calls and z is ignored.
 */
#include "mapdesk/tools/measure.h"

#include <cmath>

double MeasuredLength(const std::vector<AcGePoint3d>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return length;
}

double MeasuredArea(const std::vector<AcGePoint3d>& points) {
  // The shoelace sum, taken about the first point to keep far-off coordinates exact.
  if (points.size() < 3) return 0;
  const AcGePoint3d& origin = points.front();
  double twice = 0;
  // Each pass adds twice the signed area of the triangle from the origin to points i and i + 1:
  // the square (0,0) (2,0) (2,2) (0,2) gives 4 + 4 = 8, halved to 4.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const double ax = points[i].x - origin.x, ay = points[i].y - origin.y;
    const double bx = points[i + 1].x - origin.x, by = points[i + 1].y - origin.y;
    twice += ax * by - bx * ay;
  }
  return std::fabs(twice) / 2;
}

CString LengthText(double length) {
  CString text;
  text.Format(L"长度: %.3f", std::fabs(length));
  return text;
}

CString AreaText(double area) {
  CString text;
  text.Format(L"面积: %.3f", std::fabs(area));
  return text;
}

CString CoordinateText(const AcGePoint3d& point) {
  CString text;
  text.Format(L"坐标:X=%.3f Y=%.3f", point.x, point.y);
  return text;
}

MapExtent ExtentCentredAt(const MapExtent& shown, const AcGePoint3d& at, double ratio) {
  const double halfWidth = shown.width() / 2, halfHeight = shown.height() / 2;
  // An extent 100 by 80, the point (10,20) and ratio 1.5 give x from -65 to 85 and y from -40 to
  // 80.
  return MapExtent{at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight}
      .expanded(ratio);
}
