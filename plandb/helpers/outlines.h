// Outlines as points with bulges from what the user has drawn: a polyline, part of a polyline,
// the boundary around a point, a traced path, or curves picked in order. A closed outline
// repeats its first point.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/export.h"

// Appends every vertex of a lightweight polyline with its bulge, then vertex 0 again.
PLANDB_API int M_GetPlineByPline(const ads_name polyline, AcGePoint2dArray& points,
                                 AcGeDoubleArray& bulges);
// Edits a lightweight polyline being drawn: mode 0 adds the point with the bulge of the included
// angle, 1 closes it, 2 removes the last vertex (answering the new last one).
PLANDB_API AcGePoint2d M_SetVetx(const ads_name polyline, const AcGePoint2d& point, double angle,
                                 int mode);
// Appends the part of the polyline from the first point to the second.
PLANDB_API int M_AddPtArrayByPline(const AcDbPolyline* polyline, const AcGePoint3d& first,
                                   const AcGePoint3d& second, AcGePoint2dArray& points,
                                   AcGeDoubleArray& bulges);
// Appends, for each member picked or caught by a window or crossing, its id and the point of the
// curve nearest to where it was selected.
PLANDB_API int M_GetIdsBySname(const ads_name selection, AcDbObjectIdArray& ids,
                               AcGePoint3dArray& points);
// The prompts of the traced path: its first point, then each next point (the two forms: curve
// picking off and on) and the curve to follow.
inline constexpr const wchar_t* kTraceFirstPoint = L"\n指定第一点:";
inline constexpr const wchar_t* kTraceNextPoint =
    L"\n指定下一点或[打开路径选择(P)/回退(U)/闭合(C)]:";
inline constexpr const wchar_t* kTraceNextPointOnCurves =
    L"\n指定下一点或[关闭路径选择(P)/回退(U)/闭合(C)]:";
inline constexpr const wchar_t* kTraceCurvePath = L"\n选择曲线路径<直线路径>:";
// The prompt of the boundary around a point.
inline constexpr const wchar_t* kPointInsideBoundary = L"\n点取边界内一点:";
// The prompt of the curves picked in order.
inline constexpr const wchar_t* kCurvesInOrder = L"\n按次序选择曲线对象:";

// Lets the user trace a path point by point, straight or along curves; appends it.
PLANDB_API int M_GetPlineByLineOut(AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// Cleared, then the boundary around a point the user picks inside a closed area.
PLANDB_API int M_GetPlineByPt(AcGePoint2dArray& points, AcGeDoubleArray& bulges);

namespace plandb {
// A closed loop: its vertices with one bulge each.
struct Loop2d {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};
}  // namespace plandb

// As M_GetPlineByPt, and `islands` cleared, then the closed areas inside the boundary that the
// area around the point leaves out, each closed as the boundary is.
PLANDB_API int M_GetRegionByPt(AcGePoint2dArray& points, AcGeDoubleArray& bulges,
                               std::vector<plandb::Loop2d>& islands);
// Lets the user pick curves in order around an area; appends the closed outline they link.
PLANDB_API int M_GetLinkPlinePts(AcGePoint2dArray& points, AcGeDoubleArray& bulges);

namespace plandb {

// The selection filter of the curves a path or outline follows: lines, arcs, circles, polylines,
// splines and ellipses.
PLANDB_API resbuf* pathCurveFilter();
// Runs BOUNDARY at the point (UCS) with islands off and polylines as the boundary kind: the
// entity it made, or null when it failed or made none.
PLANDB_API AcDbObjectId boundaryAround(const ads_point inside);
// The same with islands on: the entities it made, the boundary first, then its islands.
PLANDB_API AcDbObjectIdArray boundariesAround(const ads_point inside);
// Back to straight tracing, as at load.
void resetPathFlag();

}  // namespace plandb
