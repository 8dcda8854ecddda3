// The draw order of a block's entities for one block reference, kept by the enabler's filter on
// the reference and index on the block. Mode 0 brings to the front, 1 sends to the back.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace building {

enum BlockOrderMode { kToFront = 0, kToBack = 1 };

// Moves the ids (entities of the reference's block) to the front or back of the reference's
// order, adding the index and the filter when missing: 1 when at least one id was moved. An empty
// list opens nothing; another mode moves nothing.
int SetBlockDrawOrder(AcDbObjectId reference, const AcDbObjectIdArray& ids, int mode);
// Raster images (wipeouts too) and then hatches to the back, texts (attribute definitions too)
// to the front, texts on the layer of the key "DX-DIX" left in place: 1 when anything moved.
int AutoBlockDrawOrder(AcDbObjectId reference);
// Takes the block's index away and, only then, the reference's filter: 1 when both went.
int RemoveBlockDrawOrder(AcDbObjectId reference);
// The entities of the reference's block on the layer (the name compared without case), in
// block order.
AcDbObjectIdArray BlockEntitiesOnLayer(AcDbObjectId reference, const CString& layer);
// A nested pick ("\n选择图块中的子实体:") repeated until it falls in the chosen reference: 1 with
// the entity directly in its block that holds the pick. 0 on a miss or a cancel.
int PickBlockSubEntity(const ads_name chosen, ads_name picked);

}  // namespace building
