// The parcel check: the basic check of each parcel's area lines, layer, colour, height limit,
// development intensity, code and holes, then of duplicate numbers; and the overlap check of
// all pairs of parcels. Findings are appended as rows; no parcel is changed.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "plandb/helpers/land_codes/land_codes.h"

class AcDbPolyline;

namespace rgix {

// One finding: the parcel's number and code, the message and the parcel's position in the list.
struct LandCheckRow {
  CString number;
  CString code;
  CString message;
  CString position;  // "%d"
};

// True when the polyline, sampled at 1.0 with its arcs, is not a valid boundary; a polyline of
// no sample is not self-intersecting.
bool M_IsSelfIntersecting(const AcDbPolyline* polyline);

// Runs the basic check over the parcels with the region type (0..2) and code table; 0 without
// a row for a region type outside 0..2, else 1.
int M_LandBasicCheck(const AcDbObjectIdArray& lands, int regionType,
                     const plandb::LandCodeTable& codes, std::vector<LandCheckRow>& rows);
// Runs the overlap check: at most one row per parcel, for the earlier parcel of a pair.
void M_LandOverlapCheck(const AcDbObjectIdArray& lands, std::vector<LandCheckRow>& rows);

}  // namespace rgix
