// Entities copied into a new anonymous block ("*U") and a reference of it put in their place.
#pragma once

#include "host/base/cstring.h"
#include "host/db/blockreference.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace object {

// Copies the entities into a new anonymous block whose origin is `base`, then inserts a
// reference of it at `at` with the scales and rotation on the layer (the current one when empty),
// appended to the current space: 1 with its name. 0 without a working drawing or ids, or when an
// entity does not copy (a reference of a block with attribute definitions does not): the block
// then keeps what was copied and no reference is made.
int M_MakeAnonBlock(const AcDbObjectIdArray& ids, const AcGePoint3d& base, const AcGePoint3d& at,
                    const AcGeScale3d& scale, double rotation, const CString& layer,
                    ads_name reference);

// The selected entities made an anonymous block at the base point and erased, its reference in
// their place: 1 with the reference's name; 0 with every entity left where it was.
int M_EntsToAnonBlock(const ads_name selection, const AcGePoint3d& base, ads_name reference);

}  // namespace object
