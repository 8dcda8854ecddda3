// The vertices and face records of a solid written to DXF after its polyface-mesh header.
#pragma once

#include <functional>

#include "host/db/handle.h"

class AcDb3dSolid;
class AcDbDxfFiler;

// Writes one VERTEX record per mesh vertex, then one per face (corners counted from 1, negative
// before an edge that is not shown), each with a handle from nextHandle.
void writeSolidMeshRecords(AcDbDxfFiler& out, const AcDb3dSolid& solid,
                           const std::function<AcDbHandle()>& nextHandle);
