// The red and edge lines split where the centre lines cross them, and the mark of a treated
// junction.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/acarray.h"
#include "host/ge/gearrays.h"

namespace object {

// Splits the red lines, then the edge lines, of the whole drawing at the centre lines, with the
// progress meter: 1 when either layer had lines.
int M_BreakRoadLines();
// Splits the layer's lines at the centre lines; a user break stops the loop.
void M_BreakLayerAtCenters(const CString& layer, const AcDbObjectIdArray& lines, bool progress);
// Splits one line at the points (those within 5 of its ends are dropped); the pieces take its
// layer and side tag and the line goes: 1 when a piece was appended.
int M_BreakLineAtPoints(const CString& layer, AcDbObjectId line, const AcGePoint3dArray& points);
// 1 when any of the lines carries RD-ID2.
int M_HasJunctionCorners(const AcDbObjectIdArray& lines);

}  // namespace object
