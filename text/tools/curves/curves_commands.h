// The handlers of the curve and drawing utilities; their names and flags stand in
// text/commands.cpp.
#pragma once

namespace text {

void hid2Cont();
void GetCurLen();
void GetCurByBg();
void SaveOldVer();

}  // namespace text
