// The handlers of the linetype commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void txtlntp();
void shplt();
void listlt();
void chglsc();
void mktlx();

}  // namespace object
