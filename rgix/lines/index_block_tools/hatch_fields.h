// Parcel values of an index block copied onto land-use hatches as xdata, one application a field.
#pragma once

#include "host/db/objectid.h"
#include "rgix/lines/index_block_tools/index_block_values.h"

namespace rgix {

// The application names of the 33 captions, in caption order.
extern const wchar_t* const kHatchFieldNames[kIndexCaptions];

// On an entity whose layer's key begins "YD-" (case ignored): each value under its application,
// then the entity hidden; 1 when written. Entities on other layers are left as they are.
int M_WriteHatchFields(AcDbObjectId entity, const IndexValues& values);

}  // namespace rgix
