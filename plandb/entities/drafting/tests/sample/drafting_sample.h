// One entity of each drafting class, laid out on a sheet border of 220 x 140: the table, the
// boxed text, the coordinate marker, the chain dimension, the leader, the shadow band, the double
// line, the stepped path, the styled line, the wide spline and the green region inside it.
#pragma once

#include <vector>

#include "host/db/database.h"
#include "plandb/entities/drafting/boxed_text.h"
#include "plandb/entities/drafting/chain_dimension.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/entities/drafting/double_line.h"
#include "plandb/entities/drafting/frame.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/entities/drafting/shadow.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/entities/drafting/stepped_path.h"
#include "plandb/entities/drafting/styled_line.h"
#include "plandb/entities/drafting/watermark.h"
#include "plandb/entities/drafting/wide_spline.h"

namespace drafting_sample {

AcdbPxaSheet* sheet();
AcdbPxaText* text(AcDbDatabase& db);
AcdbPxaTukuan* frame();
AcdbPxaZb* marker();
AcdbPxaDim* chain();
AcdbPxaLeader* leader(AcDbDatabase& db);
AcDbPxaShadow* shadow();
AcdbPxaDubLine* road();
AcdbPxaStepRd* stairs();
AcdbPxaLine* styledLine();
AcdbPxaSpline* waterEdge();
AcdbPxaGreenReg* green();

// The password of the sample's watermark.
inline constexpr const wchar_t* kPassword = L"规划2026";
// Protects new entities as the watermark command leaves them: in a new anonymous block record
// added on its own, owned through an AcdbPxaInfo by a watermark appended to model space
// (erasable until the drawing is reopened). The watermark's id.
AcDbObjectId protect(AcDbDatabase& db, const std::vector<AcDbEntity*>& entities,
                     const wchar_t* text, const wchar_t* password);
// Protects a red circle and square near the frame's upper right corner.
AcDbObjectId watermark(AcDbDatabase& db);

// Makes the standard text styles and appends the entities to model space in the order above,
// the watermark last.
void addAll(AcDbDatabase& db);

}  // namespace drafting_sample
