// Template blocks drawn as loose pieces: a temporary reference at the origin, scaled by the
// text height, turned into pieces of the current space that the user drags into place.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

class AcDbBlockReference;
class AcDbEntity;

namespace rgix {

// Appends the pieces to the current space and to the selection set; a piece that cannot be
// appended is deleted. 1 when one was appended.
int M_AppendPieces(std::vector<std::unique_ptr<AcDbEntity>>& pieces, ads_name selection);

// Makes the pieces of the block with `makePieces` from a temporary reference at the origin
// scaled by the height (layer TX-GID made sure of) and lets the user drag them from the
// origin; a cancelled drag erases them. 1 when they were placed.
using MakePieces = std::function<int(const AcDbBlockReference&, ads_name selection)>;
int M_DragTemplatePieces(AcDbObjectId block, double height, const MakePieces& makePieces);

}  // namespace rgix
