// Outlines as points with one bulge per point (the bulge of the segment that starts there), the
// wide polylines drawn along them and the ditch labels.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"

namespace pipeline {

inline constexpr const wchar_t* kDitchLabel = L"排水沟渠";
// M_GetOutlinePts's prompt.
inline constexpr const wchar_t* kSelectOutline = L"\n选择圆、椭圆、填充或闭合多段线:";

// The outline of one picked circle, ellipse, hatch (its first external loop) or lightweight
// polyline (its vertices, none repeated); 1 when it gave a point.
int M_GetOutlinePts(AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// An open lightweight polyline of constant width with linetype generation on; bulges only when
// there is one per point. 0 for fewer than two points or when it cannot be appended.
int M_MakeWidePline(const CString& layer, double width, const AcGePoint2dArray& points,
                    const AcGeDoubleArray& bulges);
// One label on each straight segment; 0 when none was made or the lists differ in length.
int M_LabelDitch(const CString& layer, const AcGePoint2dArray& points,
                 const AcGeDoubleArray& bulges, double height, AcDbObjectId style);
// The label along p to q, never upside down, centred 0.4 h beside the midpoint.
int M_MakeDitchText(const CString& layer, const AcGePoint2d& p, const AcGePoint2d& q, double height,
                    AcDbObjectId style);

}  // namespace pipeline
