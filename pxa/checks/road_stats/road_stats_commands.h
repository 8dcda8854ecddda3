// The road statistics and band commands.
#pragma once

namespace pxa {

void RoadMiDu();
void HtchRdSing();
void MulCurLen();
void HatchRoad();

}  // namespace pxa
