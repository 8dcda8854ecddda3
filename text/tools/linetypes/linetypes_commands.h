// The handlers of the linetype commands; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void DrwLnType();
void chglt();

}  // namespace text
