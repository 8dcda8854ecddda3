// The road plan's annotation checks: coordinate annotations against the points they mark, and
// the slope labels with the largest slope and those above 8. Each appends one line.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace vexo {

void CheckRoadCoord(CStringArray& results);
void CheckRoadSlope(CStringArray& results);

// Adds the ids of the lightweight polylines on the layer.
void GetLayerPlines(const CString& layer, AcDbObjectIdArray& ids);

// Judges one entity of the coordinate layer: a coordinate marker or a block of an "X=" and a
// "Y=" text is an annotation (counted); one whose coordinates do not check out is an error
// (counted, `error` set to its coordinates). 1 for a correct annotation.
int CheckCoordMark(AcDbObjectId entity, AcDbObjectIdArray leaders, int& annotations, int& errors,
                   CString& error);

// 1 when a two-vertex polyline of the list joins A and B (either way round, within 0.001);
// prints the coordinates of every two-vertex polyline it examines.
int HasLeader(AcDbObjectIdArray leaders, const AcGePoint3d& a, const AcGePoint3d& b);

}  // namespace vexo
