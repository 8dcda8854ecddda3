// The boundary loops of a hatch as polylines, as points with a face list, or as entities in the
// drawing. A loop's edges join one polyline; an edge closed by itself (a full circle or ellipse,
// a closed spline) becomes an outline of its own, ahead of its loop's polyline. A polyline loop of
// two vertices joined by arcs (a circle traced as two half arcs) is kept, closed, however few its
// vertices.
#pragma once

#include <functional>
#include <memory>

#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// Cleared, then a new polyline per loop (and closed edge) with the loop's type; 1 when a loop
// polyline of at least 3 vertices was handed back.
PLANDB_API int M_GetHatchPline(const AcDbHatch* hatch, AcArray<void*>& polylines,
                               AcArray<int>& loopTypes);
// The same outlines appended as points and bulges, with a shell face list whose counts are
// negative for loops without the external flag.
PLANDB_API int M_GetHatchPline(const AcDbHatch* hatch, AcArray<AcGePoint2d>& points,
                               AcArray<double>& bulges, AcArray<int>& faceList);
// Cleared, then the outlines appended to the current space (closed edges as circles, ellipses
// and splines) with their ids and types; 1 when a loop polyline was appended.
PLANDB_API int M_GetHatchBoundId(const AcDbHatch* hatch, AcArray<AcDbObjectId>& ids,
                                 AcArray<long>& types);

namespace plandb {
// What a loop gives: an outline and whether it is the loop's polyline (else a closed edge's).
using HatchOutlineSink = std::function<void(std::unique_ptr<AcDbCurve> outline, bool loopPolyline)>;
// The outlines of one loop as M_GetHatchBoundId makes them, not appended: closed edges as
// circles, ellipses and splines with the database defaults, then the loop's polyline when it has
// at least the minimum of vertices.
PLANDB_API void hatchLoopOutlines(const AcDbHatch& hatch, int index, int minimumVertices,
                                  const HatchOutlineSink& sink);
}  // namespace plandb
