// A library block brought into the drawing placed by its flags: scaled by the drawing unit and
// scale, sized by the user, exploded onto its layer.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace vexo {

// A reference to the drawing's block at the world origin with the uniform scale, the drawing's
// default properties and then the layer (when given), dragged by the user to its place: 1 with
// its name; 0 when the drawing lacks the block or the drag was cancelled (the reference erased).
int InsertLibraryBlock(const CString& name, double scale, const CString& layer, ads_name reference);
// Explodes the reference into the current space, the pieces on the layer (their own when it is
// empty), and erases it when any piece was appended; a failed explode leaves it as it was.
// True when it was erased.
bool ExplodeLibraryBlock(const ads_name reference, const CString& layer);
// Half the larger of the extents' x and y spans of an entity (1 when they cannot be computed):
// the reference length a free-scaled block is sized by.
double FreeSizeReference(const ads_name reference);
// The insertion of a block the drawing has, by the block's flag text and layer.
void InsertBlockByFlags(const CString& name, const CString& flagText, const CString& layer);

}  // namespace vexo
