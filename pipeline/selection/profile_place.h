// Where a profile that is switched on is drawn: at its origin when it lies over nothing of the
// drawing there, its own run's plan included, else below everything of the drawing, from the
// left of the run's plan.
#pragma once

#include "host/db/extents.h"

namespace plandb {
class PipeRun;
}

namespace pipeline {

// With the run open for write and its profile just switched on; plan is the box of the run's
// plan. Moves the profile origin when the profile would lie over the plan or other entities of
// the run's space; true when it moved.
bool placeProfileClear(plandb::PipeRun& run, const AcDbExtents& plan);

}  // namespace pipeline
