// Outlines bounded by roads: the pieces of road centre lines picked in order around a block
// between their junctions, joined into one green polyline, with the road area that the roads'
// red-line widths give the block.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/export.h"

// Appends the piece of the current curve between its junctions with the previous and the next
// curve; with withArea 1 also sets the road area of the current curve and answers 1, else 0.
PLANDB_API int M_OpenMyObj(AcDbObjectId previous, AcDbObjectId current, AcDbObjectId next,
                           AcArray<AcGePoint2d>& points, AcArray<double>& bulges, double& area,
                           int withArea);
// Joins the curves, as a closed chain in their order, into a green polyline appended to the
// drawing (its name in result); with withArea 1 also the road area of the chain.
PLANDB_API int M_GetLinkPline(AcArray<AcDbObjectId> curves, int withArea, ads_name result,
                              double& area);
// The start and end points M_GetMulCurParms asks for around the prompt of the chain.
inline constexpr const wchar_t* kChainStartPoint = L"\n输入起点:";
inline constexpr const wchar_t* kChainEndPoint = L"\n输入终点:";
// Lets the user pick a start point, a chain of curves and an end point, and joins them into a
// polyline: 1 with the picked curves and the polyline's name.
PLANDB_API int M_GetMulCurParms(CString prompt, CString layer, AcDbObjectIdArray& ids,
                                ads_name polyline);
