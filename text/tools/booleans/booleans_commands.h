// The handlers of the Boolean tools; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void plinebool();
void htchbool();
void imgBool();

}  // namespace text
