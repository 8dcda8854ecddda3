// The handlers of the font and style repairs; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void SetUnTxtSty();
void SetTxtSty();
void ReplacTxt();
void DelShape();

}  // namespace text
