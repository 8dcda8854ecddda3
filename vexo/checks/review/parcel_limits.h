// The parcel limit review: each control-index block's indexes against the limits of its land use,
// listing the parcels that break one, with what they break.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "vexo/checks/review/review_rows.h"

namespace vexo {

// Appends the messages of the limits the indexes break (texts as stored; numbers read from their
// start); 1 when any was appended. An empty code is not checked.
int CheckParcelLimits(const CString& code, const CString& ratio, const CString& density,
                      const CString& green, const CString& height, const CString& area,
                      CString& messages);

// The limit row of a block that breaks a limit: 1 and the row, else 0. Attributes are taken by
// their exact tag, a later one of a tag over an earlier one.
int AddLimitRow(AcDbObjectId entity, ReviewRow& row);

// The limit rows of every control-index block in selection order.
std::vector<ReviewRow> FillLimitList();

// The parcel codes of the list's rows joined by "、".
CString LimitFindings(const std::vector<ReviewRow>& list);

}  // namespace vexo
