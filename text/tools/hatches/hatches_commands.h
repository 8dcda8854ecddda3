// The handlers of the hatch tools; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void delhole();
void viewhtch();
void addhtchln();
void htchAssoc();
void merghtch();
void divhatch();
void ChgHatch();
void HtchData();

}  // namespace text
