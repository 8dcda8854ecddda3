// The pickers of the 3D terrain model entities (PXAXGDIXIN), shared by the terrain areas.
#pragma once

#include "host/db/objectid.h"

namespace text {

// Selects terrain models with "\n选择三角网模型(PXAXGDIXIN实体):"; 1 when at least one id came
// back.
int PickTerrainEntities(AcDbObjectIdArray& ids);
// The same as a single selection.
int PickTerrainEntity(AcDbObjectIdArray& ids);

}  // namespace text
