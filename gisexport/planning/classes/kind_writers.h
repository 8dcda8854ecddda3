// The writer of each planning kind.
#pragma once

#include "gisexport/planning/classes/kind_target.h"

namespace gisexport::planning {

// The kind's writer; null for kind 49, whose entities are passed over, and for the kinds whose
// writers (dimensions, slope arrows, blocks) are not here yet.
KindWriter WriterOfKind(int kindId);

}  // namespace gisexport::planning
