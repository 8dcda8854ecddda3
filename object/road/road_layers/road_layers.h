// The four road layers resolved from the standard layer table and cached, and the small
// operations every road command shares: a select-all by two groups and a closest point.
#pragma once

#include <initializer_list>

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "object/road/road_layers/road_layers_memory.h"

namespace object {

// Resolves the layers of DL-ZX, DL-BX, DL-HX and DL-LX in that order (M_CheckRoadLayer each).
void M_InitRoadLayers();
// An empty name becomes the layer of the key (made when the drawing lacks it); so does a name
// that the working drawing has no layer of. 1 when it set the name; 0 when it kept it, and when
// there is no working drawing or its layer table does not open.
int M_CheckRoadLayer(const CString& key, CString& name);
// One group of a selection filter: its code and its text.
struct FilterGroup {
  int code;
  CString text;
};
// The filter of the groups in order; the text of a layer group (8) is matched as it is, not as a
// pattern. The caller frees it.
resbuf* roadFilter(std::initializer_list<FilterGroup> groups);

// Selects every entity of the drawing with group 1 equal to value 1 and group 2 equal to value 2
// (a layer name of group 8 matched as it is, not as a pattern): 1 with the set (the caller frees
// it), 0 when nothing matches.
int M_SelectAllByGroups(int group1, const CString& value1, int group2, const CString& value2,
                        ads_name selection);
// Selects by crossing polygon the entities of the DXF type on the layer that touch the square of
// half side d around the point: 1 with the set (the caller frees it), 0 when none.
int M_SelectNearPoint(const CString& layer, const CString& type, const AcGePoint3d& point, double d,
                      ads_name selection);
// Turns the curve into a lightweight polyline of width 0 (it stays itself when it is one; any
// other curve gives way to a new one with its properties and xdata): true with its name.
bool centrePolyline(AcDbObjectId curve, ads_name polyline);
// The side lines of a centre line tagged with its road id text: the carriageway edges on the
// edge-line layer, then the red lines on the red-line layer, each side's distance given (the
// right of the line's direction gets "-1", the left "-2").
struct SideDistances {
  double edgeRight, edgeLeft, redRight, redLeft;
};
void offsetSideLines(const ads_name centreLine, const CString& roadId, const SideDistances& d);

// The curve's closest point to the point, the curve not extended: 1, or 0 when it gave none.
int M_GetClosestPoint(const AcDbCurve* curve, const AcGePoint3d& point, AcGePoint3d& closest);

}  // namespace object
