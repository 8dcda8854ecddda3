// Index blocks of the older generation ("RGIX1", plain texts marked by "PXA" xdata 1 to 11)
// made into current "控制指标" blocks.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

namespace rgix {

// The eleven fields of the old block's definition, by their mark 1 to 11 (entry 0 unused); 1
// when any field was found.
int M_ReadOldIndexFields(AcDbObjectId oldBlock, CString (&fields)[12]);
// The tags and values of the new block: the eleven fields and 总面积, the sum of the three areas.
void M_OldFieldsToValues(const CString (&fields)[12], CStringArray& tags, CStringArray& values);
// A new reference of `block` on the layer in place of the old reference; 1 when made.
int M_ConvertOldIndexBlock(const CString& layer, AcDbObjectId block, AcDbObjectId oldReference);

}  // namespace rgix
