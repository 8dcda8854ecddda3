// One entity of each drafting class, laid out on a sheet border of 220 x 140: the table, the
// boxed text, the coordinate marker, the chain dimension and the leader inside it.
#pragma once

#include "host/db/database.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/chain_dimension.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/entities/drafting/sheet.h"

namespace drafting_sample {

AcdbPxaSheet* sheet();
AcdbPxaText* text(AcDbDatabase& db);
AcdbPxaTukuan* frame();
AcdbPxaZb* marker();
AcdbPxaDim* chain();
AcdbPxaLeader* leader(AcDbDatabase& db);

// Makes the standard text styles and appends the six entities to model space in the order above.
void addAll(AcDbDatabase& db);

}  // namespace drafting_sample
