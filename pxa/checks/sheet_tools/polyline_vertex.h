// A vertex added to a light polyline at a point of it, arcs kept on their circle.
#pragma once

#include "host/db/polyline.h"

namespace pxa {

// The bulges of the two parts of an arc segment from start to end with the bulge, split at a
// point of the arc; each keeps the sign of the bulge.
struct SplitBulges {
  double first, second;
};
SplitBulges splitArcBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                          const AcGePoint2d& at);

// Inserts a vertex at the point on the first segment (the closing one not visited) that holds
// it; true when one was inserted.
bool addVertexOnSegment(AcDbPolyline& polyline, const AcGePoint3d& point);

}  // namespace pxa
