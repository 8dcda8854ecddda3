// Paper viewports replaced by block references of what they show, clipped to their outline.
#pragma once

#include <ctime>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

class AcDbViewport;

namespace rgix {

// The model-space outline of what the viewport shows: its clip polyline's points, or its
// rectangle closed by the first corner again. A clip entity of another kind gives none.
void GetVportBoundary(const AcDbViewport* viewport, AcGePoint2dArray& points);
// 0 when the entity's layer is in the list, else 1 (also when it cannot be opened).
int IsOnShownLayer(const AcDbObjectIdArray& frozenLayers, AcDbObjectId entity);
// In a paper layout named after a display theme, the parcels in the block draw as that theme.
void SetBlockViewType(AcDbObjectId block);
// "%x" of year, month, day, hour, minute, second and the place; a name already in the drawing
// gets "_2", "_3", ... so that no earlier block is redefined.
CString VportBlockName(const std::tm& time, int place);
// The clipped reference in paper space of the model entities not on frozen layers: a model point
// Q lands at paperCentre + scale (Q - viewCentre). 1 when made.
int MakeVportBlock(int place, double scale, const AcGePoint3d& paperCentre,
                   const AcGePoint2d& viewCentre, const AcGePoint2dArray& outline,
                   const AcDbObjectIdArray& frozenLayers);
// Each viewport made into a block and erased; the number converted.
int ConvertVportsToBlocks(const AcDbObjectIdArray& viewports);

}  // namespace rgix
