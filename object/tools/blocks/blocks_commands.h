// The handlers of the block count and the arrows; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void tjtukuai();
void mkArrow();

}  // namespace object
