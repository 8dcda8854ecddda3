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

// The chain split at two crossings: the part from the first to the second crossing, and the
// part from the second round to the first. 0 when a crossing lies on no segment.
int M_SplitChain(const AcGePoint2dArray& chain, AcGePoint2d first, AcGePoint2d second,
                 AcGePoint2dArray& inner, AcGePoint2dArray& outer);

// A side of the outline closed by the chord: the side then the chord in the direction that
// joins its ends (within 0.001); empty when the chord joins neither way.
AcGePoint2dArray M_ClosePiece(const AcGePoint2dArray& side, const AcGePoint2dArray& chord);

}  // namespace rgix
