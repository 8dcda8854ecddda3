// Solid land-use hatches: on the layer of a code, from one closed polyline or from curves picked
// in order, with a dashed preview of the outline while the code is asked for.
#pragma once

#include "host/base/cstring.h"
#include "host/db/hatch.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace object {

// Asks for the land-use code (the last one offered); the layer of "YD-" and the code, made when
// missing. False on cancel or an empty answer.
bool PromptLandUseCode(CString& layer);
// Draws the outline's every other piece of VIEWSIZE / 100 in contrast ink; drawn again with the
// same outline it takes the preview away.
void DashOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
// A polyline counts as closed when it is, or when its ends lie within 0.001.
bool isClosedOutline(AcDbObjectId polyline);
// The outline of curves in their order, each cut at its junctions with its neighbours (cyclic),
// closed; false with fewer than four points.
bool OutlineOfCurves(const AcDbObjectIdArray& curves, AcGePoint2dArray& points,
                     AcGeDoubleArray& bulges);
// The outline of the curves previewed while the code is asked for, then hatched: true when made.
bool MakeHatchFromCurves(const AcDbObjectIdArray& curves);

// A non-associative solid hatch on the layer with one external loop; true when appended.
bool makeSolidHatch(const CString& layer, AcDbObjectId boundary);
bool makeSolidHatch(const CString& layer, const AcGePoint2dArray& points,
                    const AcGeDoubleArray& bulges);

}  // namespace object
