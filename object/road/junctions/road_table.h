// The road table of the centre lines (road id texts and red-line widths), a side line's width,
// and the lightweight polylines of one road layer.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/acarray.h"

namespace object {

struct RoadTable {
  std::vector<CString> ids;    // RD-COD of each centre line
  std::vector<double> widths;  // its RD-HXK, above 0
};

// The centre lines that carry RD-COD and RD-HXK above 0, in selection order: 1 when any.
int M_GetRoadTable(RoadTable& table);
// The width of the road of a side tag (its last two characters dropped, compared without case;
// the last match wins): 1 with it, 0 when the tag is shorter than 3 or matches nothing.
int M_GetWidthBySideTag(const RoadTable& table, const CString& tag, double& width);
// The width of a line's side tag, 0 when not found.
double widthOfLine(const RoadTable& table, const AcDbEntity* line);
// A line's side tag (RD-ID1), empty when it has none.
CString sideTagOf(const AcDbEntity* line);
// The lightweight polylines of the layer, in selection order.
AcDbObjectIdArray layerLines(const CString& layer);
// The lightweight polylines of the layer touching the square of half side d around the point.
AcDbObjectIdArray layerLinesNear(const CString& layer, const AcGePoint3d& point, double d);

}  // namespace object
