// The control-index blocks "控制指标" of the previous version: their attribute texts by caption,
// and the parcel values they give.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/land_codes/land_codes.h"

class AcDbBlockReference;
class AcdbPxaLand;

namespace rgix {

inline constexpr int kOldIndexTexts = 33;

// The 33 texts of the block's attributes, by the position of the caption their tag names (the
// caption or the other name of its field, case ignored); other attributes are passed over.
CStringArray readOldIndexTexts(const AcDbBlockReference* block);

// What the texts are read with: the code table and the old-to-new code map.
struct OldIndexTables {
  plandb::LandCodeTable codes;
  CStringArray codeMap;  // rows of old code, old name, new code
  double textHeight = 3.5;
};

// Sets the parcel's number, code, name, unit, compatible uses, indexes, setbacks, entrances,
// pattern and utility indexes from the 33 texts; codes go through the map when convertCodes.
void setOldIndexValues(AcdbPxaLand& land, const CStringArray& texts, const OldIndexTables& tables,
                       bool convertCodes);

}  // namespace rgix
