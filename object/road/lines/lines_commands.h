// The handlers of the line tidying commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void minter();
void hanjie();
void rdlink();
void linkline();

}  // namespace object
