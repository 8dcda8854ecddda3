// A polygon mesh between two adjacent contours: M samples along each, N points across from the
// first to the second, the heights sloping evenly from one contour to the other.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcDbPolygonMesh;

namespace text {

// n points evenly from start to end, the last the end itself.
void AddDividedPoints(const AcGePoint3d& start, const AcGePoint3d& end, int n,
                      AcGePoint3dArray& points);
// Whether the segments a1-b1 and a2-b2 cross within their ends, in the current UCS, z dropped.
bool SegmentsCross(const AcGePoint3d& a1, const AcGePoint3d& b1, const AcGePoint3d& a2,
                   const AcGePoint3d& b2);
// The mesh's vertices, row after row (M rows of N); false when the contours do not give M samples
// each or M or N is below 2.
bool contourMeshPoints(AcDbObjectId first, AcDbObjectId second, int m, int n,
                       AcGePoint3dArray& points);
// Appends one vertex at the point.
void AppendMeshVertex(AcDbPolygonMesh* mesh, const AcGePoint3d& point);
// The mesh on the layer, closed along the contours; nothing when its points do not fill the grid.
void MakeContourMesh(const CString& layer, AcDbObjectId first, AcDbObjectId second, int m, int n);

}  // namespace text
