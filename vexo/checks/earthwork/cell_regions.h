// Regions turned into outline polylines and earthwork cells.
#pragma once

#include <memory>
#include <vector>

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/db/region.h"

namespace vexo {

// Regions that delete themselves: what createFromCurves and the Boolean operations leave.
struct TfRegionDeleter {
  void operator()(AcDbRegion* region) const { delete region; }
};
using TfRegion = std::unique_ptr<AcDbRegion, TfRegionDeleter>;

// The regions of one closed curve (none when it gives none).
std::vector<TfRegion> TfRegionsOf(const AcDbCurve& curve);
// The outline of the square with that upper-left corner, clockwise from it.
AcGePoint2dArray TfSquareOutline(const AcGePoint2d& upperLeft, double spacing);
// The vertices of a lightweight polyline (empty when it does not open as one).
AcGePoint2dArray TfPolylineVertices(AcDbObjectId id);
// A closed polyline (elevation 0, width 0, the drawing's default properties) through the points,
// never appended.
std::unique_ptr<AcDbPolyline> TfClosedPolyline(const AcGePoint2dArray& points);

// One closed polyline per boundary loop of the region, appended to the current space: 1 with
// their ids. The exploded edges it goes through are erased again.
int TfRegionToPolylines(const AcDbRegion& region, AcDbObjectIdArray& ids);
// One cell from a region whose boundary is one loop (its corners the loop's vertices, both
// elevations 0); none otherwise. The outline polylines are erased again either way.
void TfRegionToCell(const AcDbRegion& region);
// The cell of the square (upper-left corner, side spacing) where it meets the parcel in one piece.
void TfClipSquare(const AcDbPolyline& parcel, double spacing, const AcGePoint2d& upperLeft);

}  // namespace vexo
