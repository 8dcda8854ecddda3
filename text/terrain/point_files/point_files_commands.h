// The handlers of the point files; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void RdLsdTxtF();
void WtLsdTxtF();

}  // namespace text
