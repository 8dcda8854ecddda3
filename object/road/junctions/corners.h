// The corner of a pair of side lines: the corner point, the turning radius, the fillet centre
// and tangent points, and the corner polyline (fillet, chord, along the kerb corner, or the
// sight-distance cut).
#pragma once

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/acarray.h"
#include "object/road/junctions/junction_types.h"
#include "object/road/junctions/road_table.h"

namespace object {

// Every pair of the layer's lines, with the junction kind of this pass; a user break stops it.
void M_MakeLayerCorners(const CString& layer, const AcDbObjectIdArray& lines, int kind,
                        bool progress, const CrossingRecords& records, CornerList& corners);
// One pair. With givenRadius the radius is used as it is and two pieces of one side line are
// treated too; else the radius comes from the turning-radius table. 1 when treated.
int M_MakeJunctionCorner(const RoadTable& table, AcDbObjectId first, AcDbObjectId second,
                         double radius, bool givenRadius, int kind, int angleInfluence,
                         const CrossingRecords& records, CornerList& corners);
// The radius changed by the angle between the two lines at the corner point (at least 5).
double M_AdjustRadiusByAngle(const AcDbCurve* first, const AcDbCurve* second, const AcGePoint3d& x,
                             double radius);
// The change of the radius for an angle h (radians) between the lines.
double radiusChangeForAngle(double h);
// The corner polyline between the tangent points around the centre: 1 when appended.
int M_AddCornerPline(AcDbObjectId layer, const CString& firstTag, const CString& secondTag,
                     double width, const AcGePoint3d& firstTangent,
                     const AcGePoint3d& secondTangent, const AcGePoint3d& centre, int kind,
                     CornerList& corners);
// The line made to reach x when x lies beyond it: a straight segment to a new end vertex.
void M_ExtendToPoint(AcDbPolyline* line, const AcGePoint3d& x);

}  // namespace object
