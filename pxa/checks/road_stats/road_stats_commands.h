// The road statistics and band commands.
#pragma once

namespace pxa {

void RoadMiDu();
void HtchRdSing();
void MulCurLen();

}  // namespace pxa
