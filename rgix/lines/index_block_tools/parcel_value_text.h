// One parcel value written as a text at the parcel's index-block point.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace rgix {

// The parcel's first value under the tag (case ignored) as a text centred on its index-block
// point; 1 when made, 0 for a parcel without such a value.
int M_MakeParcelValueText(const CString& layer, AcDbObjectId style, double height,
                          const CString& tag, AcDbObjectId parcel);

}  // namespace rgix
