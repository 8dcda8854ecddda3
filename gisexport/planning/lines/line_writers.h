// The line writers of the planning export: one drawing curve as one or more polyline features of
// the kind's class, arcs and arc segments carrying their curve elements.
#pragma once

#include "gisexport/planning/attributes/planning_attributes.h"
#include "gisexport/planning/classes/kind_target.h"
#include "host/db/curve.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

class AcDbArc;

namespace gisexport::planning {

// Curves of this length or less are not written.
inline constexpr double kShortestCurve = 0.01;

// Any curve: lines, arcs, circles, ellipses, splines, 2D and 3D polylines; a lightweight polyline
// as one feature when `wholePolyline`, else one feature per segment.
int OutCurve(const KindTarget& target, AcDbObjectId entity, bool wholePolyline);
// Lightweight polylines only, each as one feature.
int OutPolyline(const KindTarget& target, AcDbObjectId entity);

// One feature of the points (a negative z written 0) with the entity's attributes and the curve
// elements; 0 for fewer than 2 points or a refused shape or insert.
int OutPointsLine(const KindTarget& target, const AcDbEntity* entity,
                  const AcGePoint3dArray& points, const CurveElements& elements);
// The arc's points with its curve elements, the attributes from `entity`.
int OutArc(const KindTarget& target, const AcDbEntity* entity, const AcDbArc* arc);
// The whole curve at its elevation with the common attributes only.
int OutWholePline(const KindTarget& target, const AcDbCurve* curve);
// One feature per segment at z 0, each with the polyline's attributes; a clockwise arc segment
// runs from its end to its start.
int OutPlineSegments(const KindTarget& target, const AcDbPolyline* polyline);

}  // namespace gisexport::planning
