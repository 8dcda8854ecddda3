// The area writers: a hatch as one polygon feature of its loops, outer loops and holes together.
#pragma once

#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/hatch.h"
#include "host/ge/gearrays.h"

namespace gisexport::planning {

// Any hatch, or with `landUse` only a hatch whose standard layer key begins "YD-" (any case) and
// that the kind claims as a parcel (ClaimLandUseHatch). The temporary boundaries never stay in
// the drawing.
int OutHatchArea(const KindTarget& target, AcDbObjectId entity, bool landUse);
// One polygon of the closed boundary curves, each erased after it is read; attributes from the
// hatch, then the writer's own.
int OutCurvePolygon(const KindTarget& target, const AcDbHatch* hatch,
                    const AcArray<AcDbObjectId>& boundaries, const OwnFields& own = {});

}  // namespace gisexport::planning
