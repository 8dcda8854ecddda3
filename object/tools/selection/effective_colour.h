// The colour an entity shows: its own, or its layer's when it follows the layer.
#pragma once

#include "host/base/cstring.h"
#include "host/gi/color.h"
#include "host/rx/resbuf.h"

namespace object {

// The colour of the layer of that name: 1, or 0 when there is no such layer.
int M_GetLayerColor(const CString& layer, AcCmColor& colour);
// The entity's colour with ByLayer resolved through its layer (ByBlock stays), and its layer's
// name: 1, or 0 when the entity or its layer does not open.
int M_GetEntTrueColor(const ads_name entity, AcCmColor& colour, CString& layer);

}  // namespace object
