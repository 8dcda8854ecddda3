// Corrections of a terrain after it was built: a point inserted into a TIN triangle, elevation
// spikes of a polygon mesh flattened, faces taken out of a terrain model.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

// The triangles (three corners each) of the point and the corners of the triangle holding it;
// empty when they make fewer than two (the point on a corner).
AcGePoint3dArray SplitTinTriangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                  const AcGePoint3d& point);
// The triangle `old` (corners a, b, c) replaced by those triangles on the layer; the number
// drawn (0: nothing changed).
int InsertTinPoint(AcDbObjectId old, const AcGePoint3d& a, const AcGePoint3d& b,
                   const AcGePoint3d& c, const AcGePoint3d& point, const CString& layer);

// The mesh's vertices walked in its order: one more than 50 from the elevation before it (when
// that is not 0) takes that elevation. The number of vertices changed; a user break stops.
int FlattenMeshSpikes(AcDbObjectId mesh);

}  // namespace text
