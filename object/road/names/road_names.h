// Road names: the spaced name text placed across the nearest centre line, readable.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace object {

// The name cut to 1023 bytes of the system code page on a character boundary, control
// characters dropped, six ideographic spaces after every double-byte character but the last.
CString spacedRoadName(const CString& name);

// The rotation of a name across a road: the angle across it plus 90 degrees, turned by 180 when
// it would read upside down; vertical names read from bottom to top.
double roadNameRotation(double across);

// The angle from the point to the closest point of the nearest curve of the ids (the first of
// equal distances); 0 when none gives a point.
double M_GetNearestCurveAngle(const AcDbObjectIdArray& curves, const AcGePoint3d& point);

// The name text at the point: style, layer, height, width factor 1, centred on the point. 1 with
// its name when it is in the drawing.
int M_MakeRoadNameText(const AcGePoint3d& point, double angle, const CString& text,
                       AcDbObjectId style, const CString& layer, double height, ads_name made);

// Makes the name text at the point across the nearest of the curves and lets the user drag it
// into place; a cancelled drag erases it.
void M_PlaceRoadName(const AcDbObjectIdArray& curves, const AcGePoint3d& point, const CString& name,
                     AcDbObjectId style, const CString& layer, double height);

}  // namespace object
