// Facility symbols of the library drawing placed below an index block.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace rgix {

// The library names that occur in the facilities text (case counts), in library order.
CStringArray M_FacilitiesNamed(const CString& facilities, const CStringArray& libraryNames);
// Where the j-th of `count` symbols goes: three to a row below the base point, s apart by 3,
// exactly two at -1.5 s and 1.5 s.
AcGePoint3d M_FacilityPoint(const AcGePoint3d& base, double s, int j, int count);
// Inserts the symbols the facilities text names below the block; the number placed.
int M_InsertFacilityBlocks(AcDbObjectId indexBlock, const CString& facilities,
                           const CString& library, const CString& layer,
                           const CStringArray& libraryNames);

}  // namespace rgix
