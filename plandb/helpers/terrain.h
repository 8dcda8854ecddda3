// The terrain model: height points gathered from the drawing, their triangulation, and the
// height of the terrain at a plan position.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// Appends samples along the contour lines, then one point per elevation-point marker; 1 when any
// was appended. With warn 1 and nothing found: "\n请先生成高程点或等高线!".
PLANDB_API int M_GetLsdData(AcGePoint3dArray& points, int warn);
// Appends samples along the design contour lines, then one point per elevation block (its "标高"
// attribute as z); 1 when any was appended, else "\n没有找到标高块或设计等高线!".
PLANDB_API int M_GetDimHgtPtData(AcGePoint3dArray& points);
// Sorts by x, then y; fewer than three points stay as they are.
PLANDB_API void M_SortPts(AcGePoint3dArray& points);
// Remove the repeated points from the caller's array, then append the Delaunay triangles as
// triangle points or as a face list of indices into the cleaned points.
PLANDB_API int M_GetTrianglePts(AcGePoint3dArray& points, AcGePoint3dArray& triangles);
PLANDB_API int M_GetTrianglePts(AcGePoint3dArray& points, AcGeIntArray& faces);
// The face list of the points as they are.
PLANDB_API int M_GetTriangleFaces(AcGePoint3dArray points, AcGeIntArray& faces);
// Height at the point from a triangle list (points 3k..3k+2 make triangle k): the first triangle
// holding the point, with its points and index, else the height from the nearest points in
// eight directions (index -1). 1 for every list of at least 3 points.
PLANDB_API int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height,
                            AcGePoint3dArray& triangle, int& index);
PLANDB_API int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height,
                            AcGePoint3dArray& triangle);
PLANDB_API int M_CalHgtByPt(AcGePoint3dArray triangles, AcGePoint3d point, double& height);
// Removes the repeated TIN points, then sets each query's z to its height or -1.0 (with the
// progress meter for many queries, or without).
PLANDB_API int M_CalHgtByPt(AcGePoint3dArray& points, AcGePoint3dArray& queries);
PLANDB_API int M_CalHgtByPtNoBar(AcGePoint3dArray& points, AcGePoint3dArray& queries);

namespace plandb {

// Height from the first vertices of the triangles nearest the point in eight directions; 0 only
// for an empty list.
int M_HeightByOctants(const AcGePoint3dArray& triangles, const AcGePoint3d& point, double& height);

}  // namespace plandb
