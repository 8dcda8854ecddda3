// The handlers of the section symbol commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void dimrdsect();
void sectline();
void rdsect();
void mkrdsect();

}  // namespace object
