// Solid fills of closed boundaries, as hatches or as multi-polygons.
#pragma once

#include "host/base/cstring.h"
#include "host/gi/color.h"
#include "host/rx/resbuf.h"

namespace rgix {

// Fills the boundary on the current layer: kind 1 a multi-polygon, any other a hatch. 1 on
// success.
int M_MakeSolidFill(const ads_name boundary, int fillKind, AcCmColor colour);
// An associative solid hatch with the boundary as its outer loop.
int M_MakeSolidHatch(const ads_name boundary, CString layer, AcCmColor colour);
// A solid multi-polygon from a lightweight or 2D polyline or a circle; other kinds give none.
int M_MakeSolidMPolygon(const ads_name boundary, CString layer, AcCmColor colour);
// Selects closed curves and fills each; 1 when at least one entity was handled.
int M_FillPickedCurves(int fillKind, AcCmColor colour);

}  // namespace rgix
