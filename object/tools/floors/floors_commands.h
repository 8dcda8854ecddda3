// The handlers of the floor block commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void laydim();
void setbudtyp();
void setzmj();
void areatj();
void viewarea();

}  // namespace object
