// Merging parcels into the pieces of their union and dividing a parcel along a curve. New parcels
// are copies of a source parcel with straight-edged outlines; the sources are erased only when
// every new parcel was made.
#pragma once

#include <functional>

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace rgix {

// Makes parcels 0 .. count - 1 in order; make answers 1 and the new id. When one fails, those
// already made are erased again. 1 when count > 0 and every one was made.
int M_AppendAllOrNone(int count, const std::function<int(int, AcDbObjectId&)>& make);

// The union of the parcels as new copies of the first; 1 when they were made and the parcels
// erased. Fewer than two parcels change nothing.
int M_MergeLands(const AcDbObjectIdArray& ids);

// The two pieces of the parcel cut by the curve as new copies of it; 1 when both were made and
// the parcel erased. A curve not crossing the outline exactly twice prints why.
int M_DivideLand(AcDbObjectId landId, AcDbObjectId curveId);

}  // namespace rgix
