// The sight-distance corner cut of red lines (junction kind 3): crossing records of the centre
// lines, sight and cut distances, and the cut line.
#pragma once

#include "host/db/polyline.h"
#include "object/road/junctions/junction_types.h"
#include "object/road/junctions/road_table.h"

namespace object {

// The records of every crossing of every ordered pair of centre lines: 1 when any was made.
int M_GetCenterCrossings(CrossingRecords& records);
// The sight distance of a red-line width text: true with it, false (untouched) for a width
// below 0 or of 1000 and more.
bool M_GetSightDistance(const CString& width, double& distance);
// Where the circle of the sight distance around the crossing meets the centre line: 1 with one
// or two points, 0 for any other count.
int M_GetSightPoints(const AcDbCurve* centre, const AcGePoint3d& crossing, double distance,
                     SightPoints& points);
// The cut distance of the smaller road width; 0 outside the table.
double M_GetCutDistance(double width);
// The angle of the corner of two lines at the point, in radians; 0 when a line does not reach
// 2 from it.
double M_GetCornerAngle(const AcDbCurve* first, const AcDbCurve* second, const AcGePoint3d& x);
// The cut points from the sight lines of a record of the two roads: 1 with both.
int M_SightCutByRecords(const AcDbCurve* first, const AcDbCurve* second, const CString& firstTag,
                        const CString& secondTag, const CrossingRecords& records,
                        AcGePoint3d& firstCut, AcGePoint3d& secondCut);
// The cut points at the cut distance of the angle and widths: 1 with both.
int M_SightCutByAngle(const AcDbCurve* first, const AcDbCurve* second, const AcGePoint3d& x,
                      double angle, double width1, double width2, AcGePoint3d& firstCut,
                      AcGePoint3d& secondCut);
// Cuts both lines and draws the cut line: 1 when the cut line was made.
int M_MakeSightCorner(const RoadTable& table, AcDbPolyline* first, AcDbPolyline* second,
                      const AcGePoint3d& x, const CrossingRecords& records);

}  // namespace object
