// Outline polylines drawn as copies of themselves in their entity's colour, or handed out as
// plain polylines on its layer for explode.
#pragma once

#include <cstdint>
#include <vector>

#include "host/db/polyline.h"
#include "plandb/helpers/export.h"

class AcGiWorldDraw;

namespace plandb::landscape {

// Each outline copied in the owner's colour: with a draw, drawn as a polyline with the marker,
// unfilled and in the owner's colour whatever a shadow set before; without one, put on the owner's
// layer and appended to `entities`.
PLANDB_API void drawOutlineCopies(const std::vector<const AcDbPolyline*>& outlines,
                                  const AcDbEntity& owner, AcGiWorldDraw* draw,
                                  AcDbVoidPtrArray& entities, std::intptr_t marker);

}  // namespace plandb::landscape
