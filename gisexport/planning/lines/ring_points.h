// The clean-up of a boundary ring before it becomes part of a polygon, and the curve elements of
// an arc: work without prompts.
#pragma once

#include "gisexport/planning/attributes/planning_attributes.h"
#include "host/ge/gearrays.h"

namespace gisexport::planning {

// Points closer than this to the next one are merged into it.
inline constexpr double kRingPointTolerance = 0.00001;

// The ring without points closer than the tolerance to their next one, and with each loop that a
// later segment makes by crossing an earlier one cut out at the crossing (z 0 there). The last
// segment is not tested against the first, which it meets at the closing point. Always 1.
int CleanRingPoints(const AcGePoint3dArray& points, AcGePoint3dArray& cleaned);

// Radius, half the swept angle, tangent length, arc length and external distance of the arc from
// the start to the end angle (radians, counter-clockwise); tangent and external distance are 0
// when the half angle's cosine is within 0.001 of 0.
CurveElements ArcCurveElements(double radius, double startAngle, double endAngle);

}  // namespace gisexport::planning
