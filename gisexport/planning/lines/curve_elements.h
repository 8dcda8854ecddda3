// The curve elements of an arc: work without prompts.
#pragma once

#include "gisexport/planning/attributes/planning_attributes.h"

namespace gisexport::planning {

// Radius, half the swept angle, tangent length, arc length and external distance of the arc from
// the start to the end angle (radians, counter-clockwise); tangent and external distance are 0
// when the half angle's cosine is within 0.001 of 0.
CurveElements ArcCurveElements(double radius, double startAngle, double endAngle);

}  // namespace gisexport::planning
