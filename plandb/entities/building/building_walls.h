// What the walls and the window panes share: the shell of one piece of the 3D model.
#pragma once

#include <cstdint>

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcGiViewportDraw;

namespace plandb {
class BuildingEntity;
}

namespace plandb::building {

// Draws the vertices and loops as one shell with hidden edges, the material and the marker, and
// the texture coordinates when given (one per vertex); nothing for an empty shell.
void drawShell(const BuildingEntity& building, AcGiViewportDraw* draw,
               const AcGePoint3dArray& vertices, const AcGeIntArray& faces, AcDbObjectId material,
               std::intptr_t marker, const AcGePoint3d* mappingCoords);

}  // namespace plandb::building
