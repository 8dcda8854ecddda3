// Closed outlines extruded into solids, an outline inside another becoming its hole.
#pragma once

#include <memory>
#include <vector>

#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/db/region.h"

namespace text {

// In-memory copies of the lightweight polylines, each closed; the originals do not change.
std::vector<std::unique_ptr<AcDbCurve>> closedCopies(const AcDbObjectIdArray& ids);

// Regions of the curves, largest first; each that no larger one holds less those it holds,
// extruded by the height. 1 when at least one solid was appended.
int ExtrudeRegions(const std::vector<std::unique_ptr<AcDbCurve>>& curves, double height);
// The region extruded along its normal with taper 0 and appended; 1 when it was.
int ExtrudeRegion(const AcDbRegion* region, double height);

}  // namespace text
