// The writer of each planning kind.
#pragma once

#include "gisexport/planning/classes/kind_target.h"

namespace gisexport::planning {

// The kind's writer; null for kind 49, whose entities are passed over, and for the image kind,
// which goes into a raster catalog.
KindWriter WriterOfKind(int kindId);

}  // namespace gisexport::planning
