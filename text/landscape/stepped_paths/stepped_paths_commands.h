// The handlers of the stepped-path and corridor commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void StepRoad();
void Youlang();

}  // namespace text
