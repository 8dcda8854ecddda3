// Hatch and parcel areas per layer: the table of hatcharea printed, written to a workbook or
// handed to the land balance tables, and the area of one hatch.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/office/table_file.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "rgix/lines/area_tools/layer_areas.h"

namespace rgix {

// The area of a hatch by name; 0 when it is no hatch or gives none.
double M_GetHatchAreaByName(const ads_name name);
// Hatch and parcel areas summed per layer (names without regard to case), sorted by layer name
// without regard to case; stops at a user break.
std::vector<LayerArea> M_SumHatchAreasByLayer(const AcDbObjectIdArray& ids);
// The table in hectares as printed: heads, a line per layer, the separator and the total.
CString M_HatchAreaText(const std::vector<LayerArea>& areas);
// The same table as typed rows: 图层名 and 面积(公顷), a row per layer and the total.
void M_HatchAreaRows(const std::vector<LayerArea>& areas, CStringArray& columns,
                     std::vector<TableRow>& rows);
// The land-use code of each layer (its key without "YD-") for the balance tables.
std::vector<CString> M_HatchAreaCodes(const std::vector<LayerArea>& areas);

}  // namespace rgix
