// The handlers of the window and dialog openers and of the memory report; their names and flags
// stand in text/commands.cpp.
#pragma once

namespace text {

void OpenSetParm();  // setparm
void setydcode();
void tabldel();
void CmdEdit();
void funcalc();
void MemView();
void mkGreenReg();
void ListMem();

}  // namespace text
