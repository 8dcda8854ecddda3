// The facility commands (EpsPlot is the plotting area's).
#pragma once

namespace pxa {

void InsertGXBlk();
void PoduScale();

}  // namespace pxa
