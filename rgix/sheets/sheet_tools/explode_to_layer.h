// A placed block reference turned into its pieces on one layer.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

class AcDbEntity;

namespace rgix {

// When the entity is a polyline whose "TUZE" text is "1" (a sheet's map window), its vertices
// become the module's clip window.
void M_TakeClipWindow(const AcDbEntity* entity);

// Explodes a block reference onto the layer: each piece appended to the current space, the
// reference erased. 1 when at least one piece was appended; other entities are left alone. A
// reference that does not explode stays as it was.
int M_ExplodeToLayer(const ads_name entity, const CString& layer);

}  // namespace rgix
