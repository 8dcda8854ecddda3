// The road statistics and band commands.
#pragma once

namespace pxa {

void RoadMiDu();
void HtchRdSing();

}  // namespace pxa
