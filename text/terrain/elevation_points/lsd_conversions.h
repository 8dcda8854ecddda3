// Elevation points from blocks, points, circles and two-arc polylines that carry a height, and
// markers turned into point entities and back.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

class AcDbEntity;

namespace text {

// The position an entity gives: a block reference's insertion point, a point's position, a
// circle's centre, or the shared centre (within 0.001) of a lightweight polyline's first two
// arcs at its elevation; false for anything else.
bool lsdSourcePosition(const AcDbEntity* entity, AcGePoint3d& position);

// Asks for blocks, points, circles and polylines and makes an elevation point at every position
// above elevation 0; prints the count.
void MakeLsdFromEntities(double height, double disx, double disy, double disr, AcDbObjectId style,
                         const CString& layer);

// Asks the direction, then turns the selected markers into point entities (PDMODE 35, PDSIZE 0.5)
// or point entities into markers of radius 0.35.
void ConvertLsdMarkers();

}  // namespace text
