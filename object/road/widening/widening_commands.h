// The handlers of the widening and corner form commands; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void cvtrp();
void tuokuan();

}  // namespace object
