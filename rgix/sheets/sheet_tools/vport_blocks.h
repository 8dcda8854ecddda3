// Paper viewports replaced by block references of what they show, clipped to their outline
// (CLayout's VportToBlock and its parts).
#pragma once

#include <ctime>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "rgix/sheets/layouts/layout.h"

class AcDbBlockReference;

namespace rgix {

// "%x" of year, month, day, hour, minute, second and the place; a name already in the drawing
// gets "_2", "_3", ... so that no earlier block is redefined.
CString VportBlockName(const std::tm& time, int place);
// The same at the local time now.
CString VportBlockName(int place);
// The name, or with "_2", "_3", ... when a block of the drawing has it.
CString UnusedBlockName(const CString& base);
// A new block of copies of the entities, with the origin as base point; null on failure.
AcDbObjectId DefineBlockOf(const CString& name, const AcDbObjectIdArray& entities);
// Clips the reference (open for write) to the outline (two points: a rectangle), depth
// unlimited; a refused outline leaves it unclipped.
void clipReference(AcDbBlockReference* reference, const AcGePoint2dArray& outline);
// Each viewport made into a block and erased; the number converted.
int ConvertVportsToBlocks(CLayout& layout, const AcDbObjectIdArray& viewports);

}  // namespace rgix
