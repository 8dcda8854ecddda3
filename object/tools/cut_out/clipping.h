// The region of a cut-out and its clipped copy: the boundary ring, the curves cut at it, the rest
// copied whole.
#pragma once

#include <memory>
#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"

#include "host/db/polyline.h"

namespace object {

// A closed ring of points (the first repeated at the end) with the corners of its window.
struct BoundaryRing {
  std::vector<AcGePoint3d> points;
  AcGePoint3d lower, upper;  // A and B: the zoom window, B the drag's base point
};

// The rectangle of the corners as picked: A, (A.x, B.y), B, (B.x, A.y), A.
BoundaryRing rectangleRing(const AcGePoint3d& a, const AcGePoint3d& b);
// The polyline's vertices (bulges ignored) and the first again; the corners its extents.
BoundaryRing polylineRing(const AcDbPolyline& polyline);
// A polyline through the ring's points, elevation and width 0, that belongs to no drawing.
std::unique_ptr<AcDbPolyline> ringPolyline(const BoundaryRing& ring, bool closed);

// Every how many entities the meter moves and the cancel key is read: max(2, n / 200).
int meterStep(int count);

// The clipped copy of the selected entities: the inside pieces of the curves that cross the
// boundary appended to the current space, then one deep clone of everything else into model
// space. The ids of the pieces in the order made, then of the whole copies. The meter shows
// "正在处理"; the cancel key stops the scan, keeping what was gathered.
AcDbObjectIdArray clipToRing(const BoundaryRing& ring, const AcDbObjectIdArray& selected);

}  // namespace object
