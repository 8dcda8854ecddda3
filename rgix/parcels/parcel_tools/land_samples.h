// Sample parcels of the land-use code table: one square a row, ten to a line of the grid.
#pragma once

#include "host/db/objectid.h"
#include "plandb/helpers/land_codes/land_codes.h"

namespace rgix {

// Appends the sample parcel of the table's row `row`: a square of side 100 at ((row mod 10) x 100,
// (row div 10) x 100) numbered "A-%02d" of row + 1 with the row's values. indexBlockIds are the
// five of M_LoadIndexBlocks. 1 when appended; 0 for a row outside the table or other than five
// ids.
int MakeSampleLand(AcDbObjectId textStyleId, double textHeight,
                   const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                   int row);

}  // namespace rgix
