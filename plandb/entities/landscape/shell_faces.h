// Shell face lists kept as they were given: the faces that can be drawn from them.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

namespace plandb::landscape {

// The face list without the faces that name a vertex outside 0 .. vertexCount - 1 (a face left
// out takes its hole loops with it) and without a cut-off or empty last entry.
PLANDB_API AcGeIntArray facesWithinVertices(const AcGeIntArray& faces, int vertexCount);

}  // namespace plandb::landscape
