// The elevation of a contour, carried by its geometry: the z of a line's ends, of the centre of an
// arc, circle or ellipse, of every fit point of a spline or vertex of a 3D polyline, or the
// elevation of a 2D or lightweight polyline.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

// Puts the entity on the layer, then its geometry at the elevation; 1 when it is a curve of the
// kinds above (a 3D polyline when a vertex changed), else 0 with the layer changed all the same.
int SetCurveElevation(AcDbObjectId id, const CString& layer, double z);
// Replaces the fit point at the index, or inserts the point there past the last one.
void SetSplineFitPoint(AcDbObjectId spline, int index, const AcGePoint3d& point);
// Every fit point at z.
void SetSplineElevation(AcDbObjectId spline, double z);
// The z of the curve's start point; 1 when it has one.
int CurveStartElevation(AcDbObjectId curve, double& z);
// Where the fence line, moved to the z of the curve's start, first meets the curve: 1 with the
// distance from the fence start and the index appended.
int FenceHitDistance(AcDbObjectId curve, const AcGePoint3d& fenceStart,
                     const AcGePoint3d& fenceEnd, int index, AcGeDoubleArray& distances,
                     AcGeIntArray& indices);

}  // namespace text
