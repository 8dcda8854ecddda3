// The sunlight panel's operations on buildings: 0 gives closed outlines a height and a base level,
// 8 stores the shadow of the start time in building entities.
#pragma once

namespace pxa {

class CRizhao;

void SetBuildingHeights(CRizhao& panel);
void SetBuildingShadows(CRizhao& panel);

}  // namespace pxa
