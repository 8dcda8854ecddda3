// The handlers of the note and leader commands; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ZuoFaDim();
void LeaderDim();

}  // namespace text
