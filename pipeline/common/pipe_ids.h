// What every area of the module shares: the kind tests of a picked id and the system linetypes
// (loaded by the enabler's M_LoadSysLinetype).
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace pipeline {

// 1 when the id opens for read as that pipe class (closed again at once); 0 for another class,
// an erased object or no object.
int M_IsDrainId(AcDbObjectId id);
int M_IsRainId(AcDbObjectId id);
int M_IsSewageId(AcDbObjectId id);
int M_IsSupwtId(AcDbObjectId id);

// M_LoadSysLinetype for a command: a linetype it cannot have fails the command with the file
// and the reason.
bool loadCommandLinetype(const CString& name, AcDbObjectId& id);

}  // namespace pipeline
