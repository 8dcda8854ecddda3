// Control-index blocks: block references on the control-index layer whose attributes carry a
// parcel's indexes under 33 fixed tags.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "plandb/helpers/xdata.h"

namespace vexo {

constexpr int kIndexFieldCount = 33;
// The slots of a block's values, by field name.
enum IndexField : int {
  kParcelCode = 0,
  kLandUse = 1,
  kLandUseName = 2,
  kFloorAreaRatio = 3,
  kDensity = 4,
  kGreenRatio = 5,
  kHeightLimit = 6,
  kTotalArea = 7,
  kLandArea = 8,
  kRoadArea = 9,
  kGreenArea = 10,
  kHomes = 13,
  kPersons = 14,
  kCarSpaces = 20,
  kFacilities = 23,
  kProjectName = 28,
  kProjectType = 29,
  kProjectSize = 30,
  kIndexRemark = 31,
};

// The 33 field names in slots 0 to 32, the other slots empty.
void GetIndexFieldNames(CString (&names)[plandb::kAttributeSlots]);

// The block references on the layer of KZ-KZB in selection order.
AcDbObjectIdArray IndexBlockIds();

// Empties the values, then reads the attributes of a block reference (of that very class) by the
// field names, case ignored; 1 when any tag matched.
int ReadIndexBlock(AcDbObjectId entity, CString (&values)[plandb::kAttributeSlots]);

}  // namespace vexo
