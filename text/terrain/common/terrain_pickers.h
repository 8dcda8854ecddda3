// The pickers of the 3D terrain model entities (PXAXGDIXIN), shared by the terrain areas.
#pragma once

#include "host/db/objectid.h"

namespace text {

inline constexpr const wchar_t* kSelectTerrainModels = L"\n选择三角网模型(PXAXGDIXIN实体):";
// The row of a command that asks nothing else on the command line.
inline constexpr const wchar_t* kPickTerrainModelsPrompts[] = {kSelectTerrainModels};

// Selects terrain models with kSelectTerrainModels; 1 when at least one id came back.
int PickTerrainEntities(AcDbObjectIdArray& ids);
// The same as a single selection.
int PickTerrainEntity(AcDbObjectIdArray& ids);

}  // namespace text
