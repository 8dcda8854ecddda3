// The handlers of the dimension commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void mydim();
void ChangeDim();

}  // namespace object
