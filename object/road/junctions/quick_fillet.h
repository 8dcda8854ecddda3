// What qfillet works with: the kind of a picked entity, a radius taken from a drawn arc, and a
// line or arc turned into a polyline.
#pragma once

#include "host/db/objectid.h"

namespace object {

// 1 line or arc, 2 lightweight polyline, 3 any other kind, 0 when it does not open; onRedLine
// says whether it lies on the red-line layer.
int M_GetPickedKind(AcDbObjectId id, int& onRedLine);
// The radius of a picked arc, circle, two-vertex polyline starting with an arc, or radial
// dimension: 1, or 0.
int M_PickRadius(double& radius);
// The line or arc turned into a polyline by the host's polyline edit: 1 with the new polyline,
// 0 when the edit left no new polyline in its place.
int M_LineToPline(AcDbObjectId line, AcDbObjectId& pline);

}  // namespace object
