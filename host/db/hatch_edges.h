// Hatch loop edges as plain data, the form both filers write and read them in.
#pragma once

#include <memory>
#include <vector>

#include "host/ge/curve2d.h"
#include "host/ge/point2d.h"

struct HatchEdgeData {
  int type = 1;                                   // AcDbHatch::HatchEdgeType
  AcGePoint2d start, end;                         // line
  AcGePoint2d center;                             // arc, ellipse
  double radius = 0;                              // arc
  AcGeVector2d refVec{1, 0};                      // arc: direction of angle 0
  AcGeVector2d majorAxis{1, 0}, minorAxis{0, 1};  // ellipse, unit vectors
  double majorRadius = 0, minorRadius = 0;
  double startAngle = 0, endAngle = 0;  // arc, ellipse
  bool clockwise = false;               // arc
  int degree = 3;                       // spline
  bool rational = false, periodic = false;
  std::vector<double> knots;
  std::vector<AcGePoint2d> controlPoints;
  std::vector<double> weights;  // empty unless rational
};

HatchEdgeData hatchEdgeData(const AcGeCurve2d& edge, int type);
// Null when the data do not make an edge (an unknown type, a spline without control points).
std::unique_ptr<AcGeCurve2d> hatchEdgeFromData(const HatchEdgeData& data);
