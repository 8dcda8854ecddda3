// The handlers of the road width commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void rdwid();
void rdwidm();

}  // namespace object
