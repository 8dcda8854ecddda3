// The handlers of the coordinate mark commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void pxazb();
void chgzb();

}  // namespace object
