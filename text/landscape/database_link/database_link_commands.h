// The handlers of the database link; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

void GetdataS();
void ViewDataS();
void EditDataS();

}  // namespace text
