// The sun and sky of the view of model space: a sun at 11:30 today and a sky background tied to
// it, set on the viewport record "*Active".
#pragma once

#include "host/db/objectid.h"

class AcDbObject;

namespace layer {

// Gives the active view the sun (the view then owns it); its new id and true on success. Only in
// model space of a working drawing.
bool SetActiveSun(AcDbObject* sun, AcDbObjectId& id);
// Gives the active view the background (null clears it); true on success.
bool SetActiveBackground(AcDbObjectId backgroundId);
// Files a sky background tied to the sun as "PXASKYBACK" of "ACAD_BACKGROUND" and makes it the
// view's.
void MakeSkyBackground(AcDbObjectId sunId);
void MakeSunAndSky();

}  // namespace layer
