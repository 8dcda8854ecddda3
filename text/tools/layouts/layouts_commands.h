// The handlers of the layout tools; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void mklayout();
void chglayoutsc();
void vwlayout();

}  // namespace text
