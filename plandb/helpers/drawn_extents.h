// The extents of what an entity draws, for entities whose labels and blocks stand beyond their
// geometry.
#pragma once

#include <functional>

#include "host/db/extents.h"
#include "host/gi/draw.h"

class AcDbDatabase;

namespace plandb {

// Adds the box of what `draw` draws into a world drawing (standard display) of the database to
// the extents; false when it draws nothing.
bool addDrawnExtents(AcDbDatabase* database, AcDbExtents& extents,
                     const std::function<void(AcGiWorldDraw*)>& draw);

}  // namespace plandb
