// The handlers of the curve editing commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void chgwid();
void chgclr();
void brkpt();
void wedline();
void myofst();
void mkcloud();
void mkZYL();
void qtrim();
void delmuline();
void LnJoin();

}  // namespace object
