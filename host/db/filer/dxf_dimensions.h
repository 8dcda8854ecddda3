// What a DXF reader does for dimensions once the whole file is read.
#pragma once

#include <vector>

#include "host/db/filer/dxf_groupfiler.h"

// Gives each dimension read the block its record named (a dimension whose block the file lacks
// gets one made from its measurement) and the overrides of its ACAD xdata, whose handles
// `handles` maps. Returns how many blocks were made.
int acdbDxfSettleDimensions(const std::vector<AcDbObjectId>& dimensions,
                            const DxfHandleMap& handles);
