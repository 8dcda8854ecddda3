// The polyline tools' work on one entity or triangle, without prompts.
#pragma once

#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/ge/gearrays.h"

namespace pxa {

// True when the centroid of the triangle (where its medians from a and b cross) lies outside the
// polygon by the winding sum of its points; false for a triangle whose medians do not cross.
bool CentroidOutside(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                     const AcGePoint3dArray& polygon);
// Appends a closed light polyline around the solid's corners 0, 1, 3, 2 on its layer; true when
// it was appended.
bool SolidToOutline(const AcDbSolid* solid);
// A line's ends exchanged, a light polyline's vertices reversed with each arc kept, an arrow
// block turned half round; anything else left alone.
void ReverseEntity(AcDbEntity* entity);
// Removes the vertices where the polyline turns less than the minimum angle (degrees) from the
// last segment kept, and the start of each segment shorter than 1; true when one was removed.
bool DropFlatVertices(AcDbPolyline* polyline, double minimumDegrees);

}  // namespace pxa
