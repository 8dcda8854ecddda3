// The first calculation: the entities design the selected pipes of a kind.
#pragma once

#include "host/ge/gearrays.h"
#include "pipeline/rain/rain_parm_set.h"

namespace pipeline {

// The rain design's parameters in the entity's order: a, b, c, d, e, f, P, w (t is not among
// them: the wells give the times).
AcGeDoubleArray rainDesignParameters(const RainParmSet& set);

}  // namespace pipeline
