// The facility, road and control-index tables of a regulatory plan rebuilt from the drawing, for
// the reviewer to hold against the tables of the planning text.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "vexo/checks/review/review_rows.h"

namespace vexo {

// The values of a block reference's attributes for the non-empty tags, in their order (tags case
// ignored, the last attribute of a tag wins); 1 when it is a block reference and a tag matched.
int ReadTaggedValues(AcDbObjectId entity, const CStringArray& tags, CStringArray& values);

// One record a control-index block, sorted by its first value, CR LF in values made a blank,
// flat; 1 when the drawing has a block reference on the control-index layer.
int CollectIndexRecords(const CStringArray& tags, CStringArray& values, int& recordSize);

// The rows of the facility table of a mode (2, 4 to 15) with the closing total; none without
// control-index blocks.
std::vector<ReviewRow> FillFacilityList(int mode);

// The road information lines by grade (the road table's rows and order), numbered anew.
std::vector<ReviewRow> FillRoadList();

// Every control-index block's main indexes.
std::vector<ReviewRow> FillIndexTable();

}  // namespace vexo
