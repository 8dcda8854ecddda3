// The terrain at a point: its elevation and the slope and aspect of the triangle holding it, as
// the line CalAnyW prints.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

struct PointQuery {
  double height = 0;
  double slope = 0;
  double aspect = 0;          // radians
  AcGePoint3dArray triangle;  // the corners of the triangle holding the point, or none
};

// False when the triangle list gives no height.
bool QueryTerrainAt(const AcGePoint3dArray& triangles, const AcGePoint3d& point, PointQuery& query);
// "\n位置:(%.2f,%.2f) 标高为:%.3f 坡度:%.2f%% 坡向:%.2f°".
CString PointQueryLine(const AcGePoint3d& point, const PointQuery& query);

}  // namespace text
